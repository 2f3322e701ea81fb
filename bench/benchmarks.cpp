// Speed and memory inside the process. scripts/bench runs this on a display of its own.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "app/app.h"
#include "platform/audio/device_sound.h"
#include "platform/frame_clock.h"
#include "platform/shell.h"
#include "support/picture_files.h"

namespace book {
namespace {

constexpr Seconds frameTime = 1.0 / 60;

// The page that shows the most pictures at once, and the moment at which it does.
constexpr const char* busiestPage = "Book2_3";
constexpr Seconds busiestMoment = 30.1;

struct Book {
  explicit Book(const AssetFolder& assets = AssetFolder()) : shell(assets, std::nullopt, log) {}

  std::ostringstream unread;
  Log log{unread};
  Shell shell;
  Stage& stage = services().stage;

  void open(SceneFactory screen, Transition transition = {}) {
    stage.present(screen(), transition);
    shell.runFrame(0);
  }
};

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void advanceAndListTheBusiestPage(benchmark::State& state) {
  Book book;
  Frame frame;
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % 1800 == 0) {  // its first thirty seconds, again and again, with the sounds loaded
      state.PauseTiming();
      for (const Seconds skipped : {60.0, 0.0}) {
        book.stage.present(findScreen(busiestPage)());
        for (int i = 0; i < 3; ++i) book.stage.runFrame(skipped);
      }
      state.ResumeTiming();
    }
    book.stage.runFrame(frameTime);
    book.stage.describe(frame);
  }
}
BENCHMARK(advanceAndListTheBusiestPage)->Unit(benchmark::kMicrosecond);

// The painter and a bare SDL loop take turns at the same frame in the same window.
void paintAgainstABareLoop(benchmark::State& state) {
  Book book;
  book.open(findScreen(busiestPage));
  book.stage.runFrame(busiestMoment);
  Frame frame;
  book.stage.describe(frame);

  const AssetFolder assets;
  const Handle<SDL_Window, SDL_DestroyWindow> window{SDL_CreateWindow("bare", 0, 0, 1280, 800, 0)};
  const RendererHandle renderer{required(SDL_CreateRenderer(window.get(), -1, 0), "no renderer")};
  const Font font(assets, everyText());
  Budget budget;
  Workers workers(book.log);
  PictureStore pictures(assets, budget, workers, book.log);
  Painter painter(*renderer, pictures, font, book.log);
  std::vector<std::pair<TextureHandle, SDL_Rect>> bare;
  for (Draw& draw : frame.draws) {
    auto* image = std::get_if<const Image*>(&draw.look);
    if (image == nullptr) continue;
    *image = &pictures.load((*image)->file);
    const Rect where = bounds(draw.quad);
    const Bitmap bitmap = decodePicture(assets.read((*image)->file));
    if (bitmap.solid) SDL_SetSurfaceBlendMode(bitmap.pixels.get(), SDL_BLENDMODE_NONE);
    bare.emplace_back(SDL_CreateTextureFromSurface(renderer.get(), bitmap.pixels.get()),
                      SDL_Rect{static_cast<int>(where.x), static_cast<int>(800 - where.top()),
                               static_cast<int>(where.width), static_cast<int>(where.height)});
  }

  pictures.finishLoading();

  const auto paintOurs = [&] {
    painter.paint(frame, {designSize, designSize});
    SDL_RenderPresent(renderer.get());
  };
  const auto paintBare = [&] {
    SDL_RenderClear(renderer.get());
    for (const auto& [texture, where] : bare) SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &where);
    SDL_RenderPresent(renderer.get());
  };
  paintOurs();
  paintBare();
  double ours = 0;
  double theirs = 0;
  for (auto _ : state) {
    ours += millisecondsOf(paintOurs);
    theirs += millisecondsOf(paintBare);
  }
  state.counters["painter_ms"] = {ours, benchmark::Counter::kAvgIterations};
  state.counters["bare_ms"] = {theirs, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = ours / theirs;
}
BENCHMARK(paintAgainstABareLoop)->Iterations(500)->Unit(benchmark::kMillisecond);

// Reports the slowest screen, each at the median of three tries.
template <class Measure>
void reportSlowestScreen(benchmark::State& state, Measure measure) {
  std::map<double, std::string_view> screens;
  for (auto _ : state) {
    for (const ScreenEntry& screen : allScreens()) {
      std::array<double, 3> tries{};
      for (double& time : tries) time = measure(screen.createScene);
      std::ranges::sort(tries);
      screens[tries[1]] = screen.name;
    }
  }
  state.counters["slowest_ms"] = screens.rbegin()->first;
  state.SetLabel(std::string(screens.rbegin()->second));
}

// From the tap to the list of draws.
void openACachedScreen(benchmark::State& state) {
  Book book;
  for (const ScreenEntry& screen : allScreens()) book.open(screen.createScene);
  Frame frame;
  reportSlowestScreen(state, [&](SceneFactory screen) {
    return millisecondsOf([&] {
      book.stage.present(screen());
      book.stage.runFrame(0);
      book.stage.describe(frame);
    });
  });
}
BENCHMARK(openACachedScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

// Figures that a measure takes in a new process of its own, which it tells whether it ended well.
template <class Figures, class Measure>
Figures inANewProcess(Measure measure) {
  auto* result =
      static_cast<Figures*>(mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (fork() == 0) _exit(measure(*result) ? 0 : 1);
  int status = -1;
  wait(&status);
  const Figures figures = *result;
  munmap(result, sizeof(Figures));
  if (status != 0) throw std::runtime_error("the measuring process failed");
  return figures;
}

// From the tap to the painted frame, in a new process that has shown nothing but its splash: memory that
// is touched for the first time is a large part of the cost. Fails on any warning. The frames after it count too.
double openForTheFirstTime(SceneFactory screen, const AssetFolder& assets = AssetFolder(), int framesAfter = 0) {
  return inANewProcess<double>([&](double& milliseconds) {
    Book book(assets);
    book.shell.runFrame(0);
    milliseconds = millisecondsOf([&] {
      book.open(screen);
      for (int frame = 0; frame < framesAfter; ++frame) book.shell.runFrame(frameTime);
    });
    return book.unread.str().find("warning") == std::string::npos;
  });
}

void openAScreenForTheFirstTime(benchmark::State& state) {
  reportSlowestScreen(state, [](SceneFactory screen) { return openForTheFirstTime(screen); });
}
BENCHMARK(openAScreenForTheFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

// Noise, which no encoder can make much smaller, in the most pixels that the book takes.
constexpr std::size_t widest = 2048;
constexpr std::size_t tallest = 2048;

std::vector<unsigned char> noise(std::size_t channels, unsigned mask) {
  std::mt19937 random(5);
  std::vector<unsigned char> values(widest * tallest * channels);
  for (unsigned char& value : values) value = static_cast<unsigned char>(random() & mask);
  return values;
}

// In full colour, with every coefficient in a scan of its own and refined bit by bit: the most work for a decoder
// in the most scans that the book takes.
std::string progressiveJpeg(const std::vector<unsigned char>& pixels, int quality) {
  std::vector<jpeg_scan_info> scans{{.comps_in_scan = 3, .component_index = {0, 1, 2}}};
  for (int component = 0; component < 3; ++component) {
    scans.push_back({1, {component}, 1, 63, 0, 9});
    for (int bit = 8; bit >= 0; --bit) scans.push_back({1, {component}, 1, 63, bit + 1, bit});
  }
  return jpegFile({static_cast<int>(widest), static_cast<int>(tallest), JCS_RGB, 3, quality, false, scans, true},
                  [&pixels](int y) { return &pixels[static_cast<std::size_t>(y) * widest * 3]; });
}

std::string png(const std::vector<unsigned char>& pixels) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  writeInto(bytes, png);
  png_set_IHDR(png, info, widest, tallest, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (std::size_t y = 0; y < tallest; ++y) png_write_row(png, &pixels[y * widest * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// Each in place of the help page's picture, the largest of the default set, at the median of three tries.
void openTheWorstPictureThatIsShown(benchmark::State& state, const std::function<std::string()>& make) {
  namespace fs = std::filesystem;
  struct RemovedAtTheEnd {  // however the benchmark ends, also if a step throws
    fs::path folder;
    ~RemovedAtTheEnd() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  };
  const RemovedAtTheEnd copy{fs::temp_directory_path() / ("picturebook-bench-" + std::to_string(getpid()))};
  const fs::path& folder = copy.folder;
  fs::copy(AssetFolder().root(), folder, fs::copy_options::recursive);
  const std::string picture = make();
  std::ofstream(folder / "main/help.jpg", std::ios::binary) << picture;
  std::array<double, 3> tries{};
  for (auto _ : state) {
    for (double& time : tries) time = openForTheFirstTime(findScreen("Help_page"), AssetFolder(folder));
  }
  std::ranges::sort(tries);
  state.counters["median_ms"] = tries[1];
  state.counters["file_MB"] = static_cast<double>(picture.size()) / 1e6;
}
BENCHMARK_CAPTURE(openTheWorstPictureThatIsShown, theDefault, [] { return AssetFolder().read("main/help.jpg"); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTheWorstPictureThatIsShown, denseProgressiveJpeg,
                  [] { return progressiveJpeg(noise(3, 0xFF), 90); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTheWorstPictureThatIsShown, progressiveJpegOfNothing,
                  [] { return progressiveJpeg(std::vector<unsigned char>(widest * tallest * 3, 128), 90); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTheWorstPictureThatIsShown, png, [] { return png(noise(4, 0x07)); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The first play of a sound, up to its start: an effect is decoded whole in the frame that plays it, and a tune by a
// worker, while frames go on until one starts it. Besides the default set's longest tune, the costliest sounds that
// the mixer accepts: measure.py makes them, as long as allowed, of noise at 48 kHz and 640 kb/s.
void firstPlayOfASound(benchmark::State& state, bool costliest, void (Mixer::*play)(const std::string&, bool),
                       const char* file) {
  const char* made = std::getenv("BOOK_COSTLIEST_SOUNDS");
  if (costliest && made == nullptr) {
    state.SkipWithError("BOOK_COSTLIEST_SOUNDS names no folder");
    return;
  }
  const AssetFolder sounds(costliest ? std::optional<std::filesystem::path>(made) : std::nullopt);
  std::ostringstream warnings;
  Log log{warnings};
  for (auto _ : state) {
    state.PauseTiming();
    const auto budget = std::make_unique<Budget>();
    const auto workers = std::make_unique<Workers>(log);
    std::optional<Mixer> mixer(std::in_place, sounds, *budget, *workers, log);
    state.ResumeTiming();
    ((*mixer).*play)(file, false);
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Mix_PlayingMusic() + Mix_Playing(-1) == 0 && std::chrono::steady_clock::now() < patience)
      mixer->startReadyTune();
    if (Mix_PlayingMusic() + Mix_Playing(-1) == 0) state.SkipWithError("the sound did not start");
    state.PauseTiming();
    mixer.reset();
    state.ResumeTiming();
  }
  if (warnings.str().find("cannot load") != std::string::npos) state.SkipWithError(warnings.str().c_str());
}
BENCHMARK_CAPTURE(firstPlayOfASound, defaultTune, false, &Mixer::playMusic, "bgm/bplay.mp3")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPlayOfASound, costliestTune, true, &Mixer::playMusic, "tune.mp3")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPlayOfASound, costliestEffect, true, &Mixer::playEffect, "effect.mp3")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// A file of 16 MB, the most that the book reads, taken or refused as a sound: the walk over its bytes and whatever of
// them reaches the decoder, and the conversion of what it decodes.
void takeOrRefuseAFileOf16MB(benchmark::State& state, const std::function<std::string()>& make) {
  const std::string bytes = make();
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(deviceSound(bytes, 120).wav.size());
    } catch (const std::runtime_error&) {
    }
  }
}
constexpr std::size_t mostBytes = 16 << 20;
BENCHMARK_CAPTURE(takeOrRefuseAFileOf16MB, noise, [] {
  std::mt19937 random(7);
  std::string bytes(mostBytes, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
})->Unit(benchmark::kMillisecond);
// A WAV file's samples without its header: a tone in stereo that swells and fades each second, whose quiet samples
// begin with 0xFF bytes as headers do.
BENCHMARK_CAPTURE(takeOrRefuseAFileOf16MB, samples, [] {
  std::string bytes;
  for (std::size_t frame = 0; bytes.size() < mostBytes; ++frame) {
    const double time = static_cast<double>(frame) / 44'100;
    const auto sample = static_cast<std::int16_t>(8000 * std::sin(time * 3.14159) * std::sin(2 * 3.14159 * 440 * time));
    for (int channel = 0; channel < 2; ++channel) bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample);
  }
  return bytes;
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(takeOrRefuseAFileOf16MB, ffBytes, [] {
  return std::string(mostBytes, '\xFF');
})->Unit(benchmark::kMillisecond);
// Headers of frames in free format four bytes apart, which leave no room for a frame.
BENCHMARK_CAPTURE(takeOrRefuseAFileOf16MB, headersOfNoFrame, [] {
  std::string bytes;
  while (bytes.size() < mostBytes) bytes += std::string("\xFF\xFA\0\0", 4);
  return bytes;
})->Unit(benchmark::kMillisecond);

// A page opened for the first time from a set that measure.py makes and names in a variable, or from the default set,
// with some frames after it: at the median of three tries. In the long clips, the page's five narration clips are each
// as long as allowed at 48 kHz, and the first frame after it plays the first; the set at the limits holds the costliest
// pictures; the costliest font draws each syllable of the book with as many points as a glyph may have.
void openAPageOfAMadeSet(benchmark::State& state, const char* variable, const char* page, int framesAfter) {
  const char* made = variable != nullptr ? std::getenv(variable) : nullptr;
  if (variable != nullptr && made == nullptr) {
    state.SkipWithError((std::string(variable) + " names no folder").c_str());
    return;
  }
  const AssetFolder assets = made != nullptr ? AssetFolder(made) : AssetFolder();
  std::array<double, 3> tries{};
  for (auto _ : state) {
    for (double& time : tries) time = openForTheFirstTime(findScreen(page), assets, framesAfter);
  }
  std::ranges::sort(tries);
  state.counters["median_ms"] = tries[1];
}
BENCHMARK_CAPTURE(openAPageOfAMadeSet, fiveLongClips, "BOOK_LONG_CLIPS", "Book3_4", 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAPageOfAMadeSet, Book3_4AtTheLimits, "BOOK_LIMITS_SET", "Book3_4", 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAPageOfAMadeSet, Book2_3AtTheLimits, "BOOK_LIMITS_SET", "Book2_3", 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAPageOfAMadeSet, Esub7WithTheCostliestFont, "BOOK_COSTLIEST_FONT", "Esub7", 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAPageOfAMadeSet, Esub7, nullptr, "Esub7", 0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The turns of the real frame loop, each from the end of its wait for the frame before to the end of its own, in a new
// process that shows the Intro from its start, at the median of three tries: the longest from half a second on until
// half a second after the Intro's tune has started, and the one that started it. In the long sounds, which measure.py
// makes and names in a variable, the tune is 2 minutes long, in stereo at 48 kHz.
void framesAsTheIntrosTuneStarts(benchmark::State& state, const char* variable) {
  const char* made = variable != nullptr ? std::getenv(variable) : nullptr;
  if (variable != nullptr && made == nullptr) {
    state.SkipWithError((std::string(variable) + " names no folder").c_str());
    return;
  }
  const AssetFolder assets(made != nullptr ? std::optional<std::filesystem::path>(made) : std::nullopt);
  struct Frames {
    double longest = 0;  // ms
    double starting = -1;
  };
  const auto measure = [&assets](Frames& frames) {
    using Clock = std::chrono::steady_clock;
    Book book(assets);
    FrameClock clock;
    const Clock::time_point begun = Clock::now();
    Clock::time_point last = begun;
    std::optional<Clock::time_point> started;
    while (!started || last - *started < std::chrono::milliseconds(500)) {
      book.shell.handleEvents();
      book.shell.runFrame(clock.lap());
      clock.waitForNextFrame(frameTime);
      const Clock::time_point now = Clock::now();
      const double frame = std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
      if (now - begun > std::chrono::milliseconds(500)) frames.longest = std::max(frames.longest, frame);
      if (!started && Mix_PlayingMusic() != 0) {
        started = now;
        frames.starting = frame;
      }
      if (now - begun > std::chrono::seconds(10)) break;
    }
    return started && book.unread.str().find("warning") == std::string::npos;
  };
  std::array<Frames, 3> tries{};
  for (auto _ : state) {
    for (Frames& frames : tries) frames = inANewProcess<Frames>(measure);
  }
  const auto median = [&tries](double Frames::*figure) {
    std::array<double, 3> figures{};
    for (std::size_t at = 0; at < tries.size(); ++at) figures[at] = tries[at].*figure;
    std::ranges::sort(figures);
    return figures[1];
  };
  state.counters["longest_ms"] = median(&Frames::longest);
  state.counters["starting_ms"] = median(&Frames::starting);
}
BENCHMARK_CAPTURE(framesAsTheIntrosTuneStarts, theDefault, nullptr)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(framesAsTheIntrosTuneStarts, twoMinuteTune, "BOOK_LONG_SOUNDS")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void aFrameOfATransition(benchmark::State& state, Transition transition) {
  Book book;
  book.open(findScreen(busiestPage));
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % 29 == 0) book.open(findScreen(busiestPage), transition);
    book.shell.runFrame(frameTime);
  }
}
BENCHMARK_CAPTURE(aFrameOfATransition, crossFade, crossFade(0.5))->Iterations(290)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(aFrameOfATransition, pageTurn, pageTurn(0.5))->Iterations(290)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(aFrameOfATransition, zoomFlip, zoomFlip(0.5))->Iterations(290)->Unit(benchmark::kMillisecond);

// The start's check of the font: gathering the book's texts, reading the file, shaping each text from each letter
// where a line may start, drawing its glyphs and finding the size at which each text fits its box; with the default
// font, or with the costliest one that measure.py makes.
void proveTheFont(benchmark::State& state, const char* variable) {
  const char* made = variable != nullptr ? std::getenv(variable) : nullptr;
  if (variable != nullptr && made == nullptr) {
    state.SkipWithError((std::string(variable) + " names no folder").c_str());
    return;
  }
  const AssetFolder assets = made != nullptr ? AssetFolder(made) : AssetFolder();
  for (auto _ : state) {
    const Font font(assets, everyText());
    benchmark::DoNotOptimize(&font);
  }
}
BENCHMARK_CAPTURE(proveTheFont, theDefault, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveTheFont, theCostliest, "BOOK_COSTLIEST_FONT")->Unit(benchmark::kMillisecond);

double megabytes(double bytes) { return bytes / 1e6; }

// From /proc/self/status, in megabytes: VmRSS now, or VmHWM, its peak.
double statusOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1e3;  // given in kB
  }
  throw std::runtime_error("no " + field);
}

struct TourFigures {
  double residentMB = 0;
  double peakMB = 0;
  double costliestScreenMB = 0;  // as the budget counts what a screen uses while it is on stage alone
};

// Visits every screen, lays every preview and plays every sound.
TourFigures tour(Book& book) {
  const Budget& budget = book.shell.budget();
  TourFigures figures;
  for (const ScreenEntry& screen : allScreens()) {
    const unsigned long before = budget.uses();
    book.open(screen.createScene);
    for (double y = 275; screen.name.starts_with("Esub") && y < 600; y += 40) {
      book.stage.press(0, {390, y});
      book.stage.lift(0);
    }
    bool alone = true;  // until it leaves by itself
    for (int i = 0; i < 50; ++i) {
      book.shell.runFrame(1);
      alone = alone && !book.stage.transitionPlays();
      if (alone) {
        figures.costliestScreenMB =
            std::max(figures.costliestScreenMB, megabytes(static_cast<double>(budget.heldFor(before))));
      }
    }
  }
  figures.residentMB = statusOf("VmRSS");
  figures.peakMB = statusOf("VmHWM");
  return figures;
}

// The default set, or one that measure.py makes from it and names in a variable: the set at the limits, or the
// default pictures with every sound as long as allowed.
void memoryAfterEveryScreen(benchmark::State& state, const char* variable) {
  const char* made = variable != nullptr ? std::getenv(variable) : nullptr;
  if (variable != nullptr && made == nullptr) {
    state.SkipWithError((std::string(variable) + " names no folder").c_str());
    return;
  }
  Book book(AssetFolder(made != nullptr ? std::optional<std::filesystem::path>(made) : std::nullopt));
  for (auto _ : state) {
    const TourFigures first = tour(book);
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from what is resident
    const TourFigures second = tour(book);
    state.counters["first_tour_MB"] = first.residentMB;
    state.counters["peak_MB"] = first.peakMB;
    state.counters["second_tour_adds_%"] = (second.residentMB / first.residentMB - 1) * 100;
    state.counters["second_peak_adds_%"] = (second.peakMB / first.peakMB - 1) * 100;
    state.counters["dropped"] = book.shell.budget().dropped();
    state.counters["budget_MB"] = megabytes(static_cast<double>(book.shell.budget().limit()));
    state.counters["held_MB"] = megabytes(static_cast<double>(book.shell.budget().held()));
    state.counters["costliest_screen_MB"] = std::max(first.costliestScreenMB, second.costliestScreenMB);
  }
}
BENCHMARK_CAPTURE(memoryAfterEveryScreen, theDefault, nullptr)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(memoryAfterEveryScreen, atTheLimits, "BOOK_LIMITS_SET")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(memoryAfterEveryScreen, longSounds, "BOOK_LONG_SOUNDS")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace book
