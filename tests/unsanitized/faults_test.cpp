// A picture shown and a tune and an effect played while one allocation fails, in our code or in any library, or while
// the system fails an open or a read. This program replaces malloc, operator new, fopen64 and read, and the sanitizers
// replace some of them as well, so it is built without them. Everything runs on the test's thread: no worker starts.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <sys/syscall.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include "platform/audio/mixer.h"
#include "platform/pictures/textures.h"
#include "support/recorded_log.h"
#include "unsanitized/failing_malloc.h"

extern "C" void* __libc_malloc(std::size_t bytes);

namespace {

// The errno with which the next open of a file to read fails, or 0, and the same for the next read.
int failingOpen = 0;
int failingRead = 0;

// Our own allocations, through operator new, are counted in place of a library's: `failingMalloc` then names none.
constexpr std::string_view ours = "operator new";
bool countingOurs = false;

bool refusedToUs() {
  book::FailingMalloc& failing = book::failingMalloc;
  return countingOurs && failing.counting && failing.made++ == failing.failing;
}

}  // namespace

void* operator new(std::size_t bytes) {
  if (refusedToUs()) throw std::bad_alloc();
  if (void* memory = __libc_malloc(bytes == 0 ? 1 : bytes)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// How the streams of the standard library open and read a file.
extern "C" FILE* fopen64(const char* path, const char* mode) {
  using Open = FILE* (*)(const char*, const char*);
  static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen64"));
  if (failingOpen != 0 && std::string_view(mode).starts_with("r")) {
    errno = std::exchange(failingOpen, 0);
    return nullptr;
  }
  return open(path, mode);
}
extern "C" ssize_t read(int file, void* into, std::size_t bytes) {
  if (failingRead != 0 && file > 2) {
    errno = std::exchange(failingRead, 0);
    return -1;
  }
  return syscall(SYS_read, file, into, bytes);
}

namespace book {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;

// Fresh media for each try, with no worker.
struct Media {
  RecordedLog recorded;
  Budget budget;
  Workers workers{recorded.log, 0};
};

class Faults : public testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

  // Shows the picture on a renderer in memory, as the painter takes it in.
  struct Pictures : Media {
    explicit Pictures(const AssetFolder& assets, const Font& font) : store(assets, budget, workers, recorded.log) {
      textures.emplace(*renderer, store, font, recorded.log);
    }
    bool show(const std::string& file) {
      const Image& image = store.load(file);
      store.finishLoading();
      return textures->of(image).handle != nullptr;
    }
    SurfaceHandle canvas{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)};
    RendererHandle renderer{SDL_CreateSoftwareRenderer(canvas.get())};
    PictureStore store;
    std::optional<Textures> textures;
  };

  struct Sounds : Media {
    explicit Sounds(const AssetFolder& assets) : mixer(assets, budget, workers, recorded.log) {}
    bool play(const std::string& file, bool tune) {
      if (tune) {
        mixer.playMusic(file, false);
        mixer.startReadyTune(true);
        const bool heard = Mix_PlayingMusic() != 0;
        mixer.stopMusic();
        return heard;
      }
      mixer.playEffect(file, false);
      const bool heard = Mix_Playing(-1) != 0;
      mixer.stopEffects();
      return heard;
    }
    Mixer mixer;
  };

  // Fails each allocation in turn that `library` makes as `tryOnce` runs on media that it makes, then tries again.
  template <class Make, class Try>
  void failEachAllocation(std::string_view library, Make make, Try tryOnce) {
    SCOPED_TRACE(std::string(library));
    long allocations = 0;
    {
      auto media = make();
      countingOurs = library == ours;
      failingMalloc = {.library = countingOurs ? std::string_view() : library, .counting = true};
      const bool shown = tryOnce(*media);
      failingMalloc.counting = false;
      allocations = failingMalloc.made;
      ASSERT_TRUE(shown);
    }
    ASSERT_GT(allocations, 0);
    for (long allocation = 0; allocation < allocations; ++allocation) {
      auto media = make();
      failingMalloc.failing = allocation;
      failingMalloc.made = 0;
      failingMalloc.counting = true;
      try {
        tryOnce(*media);
      } catch (const std::exception& error) {
        ADD_FAILURE() << "allocation " << allocation << " ended the book: " << error.what();
      }
      failingMalloc.counting = false;
      EXPECT_TRUE(tryOnce(*media)) << "allocation " << allocation;
      EXPECT_THAT(media->recorded.warnings(), Each(HasSubstr(" for now"))) << "allocation " << allocation;
    }
  }

  // Fails the next open, or the next read, for a reason of the machine's. The streams read again at once where a read
  // was interrupted.
  template <class Make, class Try>
  void failOpenAndRead(Make make, Try tryOnce) {
    for (const auto& [call, error] : {std::pair{&failingOpen, EMFILE}, std::pair{&failingOpen, ENOMEM},
                                      std::pair{&failingRead, EIO}, std::pair{&failingRead, ENOMEM}}) {
      SCOPED_TRACE(std::string(call == &failingOpen ? "open: " : "read: ") + std::strerror(error));
      auto media = make();
      *call = error;
      EXPECT_FALSE(tryOnce(*media));
      EXPECT_EQ(*call, 0);
      EXPECT_TRUE(tryOnce(*media));
      EXPECT_THAT(media->recorded.warnings(), testing::ElementsAre(HasSubstr(" for now: ")));
    }
  }

  const AssetFolder assets;
  const Font font{assets, {}};
};

// libpng allocates through the decoder's own function, which is in this program.
constexpr std::string_view libpng = "fault_tests";

TEST_F(Faults, APictureIsShownWhenItIsNextNeededWhicheverAllocationFailedAsItWasShown) {
  const auto pictures = [this] { return std::make_unique<Pictures>(assets, font); };
  for (const auto& [file, decoder] :
       {std::pair{"btn/danger2.png", libpng}, std::pair{"story/e_s_bg.jpg", std::string_view("libjpeg")}}) {
    SCOPED_TRACE(file);
    const auto show = [name = std::string(file)](Pictures& media) { return media.show(name); };
    for (const std::string_view library : {ours, std::string_view("libSDL2-2.0"), decoder})
      failEachAllocation(library, pictures, show);
    failOpenAndRead(pictures, show);
  }
}

// Set at twice the design's size; it is next shown after a frame without it.
TEST_F(Faults, ATextIsShownWhenItIsNextShownWhicheverAllocationFailedAsItWasSet) {
  const auto pictures = [this] {
    auto media = std::make_unique<Pictures>(assets, font);
    media->textures->setScale(2);
    return media;
  };
  const Text text{.content = "불이 나면 119에 전화해요", .size = 30, .colour = {}};
  const auto set = [&text](Pictures& media) {
    const bool shown = media.textures->of(text, {400, 70}).handle != nullptr;
    media.textures->setScale(2);
    media.textures->setScale(2);
    return shown;
  };
  for (const std::string_view library :
       {ours, std::string_view("libSDL2-2.0"), std::string_view("libfreetype"), std::string_view("libharfbuzz")})
    failEachAllocation(library, pictures, set);
}

TEST_F(Faults, ATuneOrEffectIsHeardWhenItIsNextPlayedWhicheverAllocationFailedAsItWasPlayed) {
  const auto sounds = [this] { return std::make_unique<Sounds>(assets); };
  for (const bool tune : {true, false}) {
    SCOPED_TRACE(tune ? "a tune" : "an effect");
    const auto play = [tune, file = std::string("bgm/effect/wing.mp3")](Sounds& media) {
      return media.play(file, tune);
    };
    for (const std::string_view library : {ours, std::string_view("libSDL2-2.0"), std::string_view("libmpg123")})
      failEachAllocation(library, sounds, play);
    failOpenAndRead(sounds, play);
  }
}

}  // namespace
}  // namespace book
