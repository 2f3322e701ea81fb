// What becomes of the font's file and of the texts once the start has proven it.
#include "engine/application.h"
#include "platform/pictures/textures.h"
#include "support/recorded_log.h"
#include "support/scratch_folder.h"

namespace book {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

bool showsInk(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      Uint8 red = 0;
      Uint8 green = 0;
      Uint8 blue = 0;
      Uint8 alpha = 0;
      SDL_GetRGBA(static_cast<const Uint32*>(static_cast<void*>(rowOf(surface, y)))[x], surface.format, &red, &green,
                  &blue, &alpha);
      if (alpha != 0) return true;
    }
  }
  return false;
}

// The default font with `more` units added to the advance of each glyph, which the renderer lays its lines out by.
std::string widened(int more) {
  std::string font = AssetFolder().read(Font::file);
  const auto number = [&font](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(font.at(at)) << 8U |
                                 static_cast<unsigned char>(font.at(at + 1)));
  };
  const auto offsetOf = [&](const std::string& tag) {
    for (std::size_t record = 12; record < 12 + 16 * std::size_t{number(4)}; record += 16) {
      if (font.compare(record, 4, tag) == 0) return std::size_t{number(record + 8)} << 16U | number(record + 10);
    }
    throw std::runtime_error("no table " + tag);
  };
  const std::size_t metrics = offsetOf("hmtx");
  for (std::size_t glyph = 0; glyph < number(offsetOf("hhea") + 34); ++glyph) {
    const unsigned advance = number(metrics + 4 * glyph) + static_cast<unsigned>(more);
    font.at(metrics + 4 * glyph) = static_cast<char>(advance >> 8U);
    font.at(metrics + 4 * glyph + 1) = static_cast<char>(advance & 0xFFU);
  }
  return font;
}

// A font of wider letters wraps titles past the bottom of their boxes at their own sizes, and so do those of the
// fonts-unfonts-core package; the default font keeps every text at its own size, on one line.
TEST(Font, WithAnyFontThatPassesEveryTextStandsWholeInItsBoxAtAnyScale) {
  struct Case {
    std::string name;
    std::string bytes;
  };
  std::vector<Case> cases{{"the default font", AssetFolder().read(Font::file)},
                          {"the default font with each letter 250 units wider", widened(250)}};
  const AssetFolder unfonts("/usr/share/fonts/truetype/unfonts-core");
  for (const char* name : {"UnBatang", "UnBatangBold", "UnDinaru", "UnDinaruBold", "UnDinaruLight", "UnDotum",
                           "UnDotumBold", "UnGraphic", "UnGraphicBold", "UnGungseo", "UnPilgi", "UnPilgiBold"}) {
    cases.push_back({name, unfonts.read(std::string(name) + ".ttf")});
  }
  for (const Case& each : cases) {
    const ScratchFolder folder;
    folder.write(Font::file, each.bytes);
    const Font font(AssetFolder(folder.path()), everyText());
    int setSmaller = 0;
    for (const auto& [text, box] : everyText()) {
      setSmaller += font.sizeIn(text, box) < text.size ? 1 : 0;
      for (const double scale : {0.5, 0.77, 1.0, 1.33, 2.0, 3.0}) {
        const SurfaceHandle surface = font.render(text, box, scale);
        ASSERT_TRUE(surface) << text.content;
        EXPECT_LE(surface->w, std::lround(box.width * scale)) << each.name << ": " << text.content << " at " << scale;
        EXPECT_LE(surface->h, std::lround(box.height * scale)) << each.name << ": " << text.content << " at " << scale;
      }
    }
    if (each.name == "the default font") {
      EXPECT_EQ(setSmaller, 0);
    } else if (each.name.starts_with("the default font")) {
      EXPECT_GT(setSmaller, 0);
    }
  }
}

TEST(Font, AFileRewrittenOrCutShortAfterTheStartChangesNoText) {
  const std::string bytes = AssetFolder().read(Font::file);
  for (const std::string& meanwhile : {std::string(bytes.size(), '\0'), bytes.substr(0, bytes.size() / 20)}) {
    const ScratchFolder folder;
    folder.write(Font::file, bytes);
    const Font font(AssetFolder(folder.path()), everyText());
    folder.write(Font::file, meanwhile);
    // At a scale that the start did not set, every letter is read anew.
    for (const auto& [text, box] : everyText()) {
      const SurfaceHandle surface = font.render(text, box, 1.5);
      ASSERT_TRUE(surface) << text.content;
      EXPECT_TRUE(showsInk(*surface)) << text.content;
    }
  }
}

TEST(Font, TextsThatCannotBeSetAreReportedOnceNamingTheFontAndTakeNoMemory) {
  RecordedLog recorded;
  const AssetFolder assets;
  const Font font(assets, everyText());
  Budget budget;
  Workers workers(recorded.log);
  PictureStore pictures(assets, budget, workers, recorded.log);
  const SurfaceHandle canvas{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)};
  const RendererHandle renderer{SDL_CreateSoftwareRenderer(canvas.get())};
  Textures textures(*renderer, pictures, font, recorded.log);
  // A window of 38400 x 24000 pixels: set, these titles would take 78 and 60 MB.
  textures.setScale(30);
  EXPECT_FALSE(textures.of({"친구들과 유치원에서 놀아요", 40, {}}, {680, 70}).handle);
  EXPECT_FALSE(textures.of({"통학 버스에서 내려요", 40, {}}, {680, 70}).handle);
  ASSERT_THAT(recorded.warnings(), SizeIs(1));
  EXPECT_THAT(recorded.warnings().front(), HasSubstr("fonts/nanum.ttf"));
  // Back at a size that can be set, the texts show again.
  textures.setScale(1);
  EXPECT_TRUE(textures.of({"친구들과 유치원에서 놀아요", 40, {}}, {680, 70}).handle);
}

TEST(Font, EveryNanumFontSetsTheBooksTexts) {
  for (const char* name : {"NanumBarunGothic", "NanumBarunGothicBold", "NanumGothic", "NanumGothicBold",
                           "NanumGothicCoding", "NanumGothicCodingBold", "NanumMyeongjo", "NanumMyeongjoBold",
                           "NanumSquareB", "NanumSquareR", "NanumSquareRoundB", "NanumSquareRoundR"}) {
    const ScratchFolder folder;
    folder.write(Font::file, AssetFolder("/usr/share/fonts/truetype/nanum").read(std::string(name) + ".ttf"));
    EXPECT_NO_THROW(Font(AssetFolder(folder.path()), everyText())) << name;
  }
}

// The proof shapes as the renderer does: each text comes out as wide, to the pixel that the renderer rounds up.
TEST(Font, TheProofShapesEachTextAsTheRendererSetsIt) {
  const std::string bytes = AssetFolder().read(Font::file);
  Shaper shaper(bytes);
  const Started library{TTF_Init(), TTF_Quit, "cannot start the font library"};
  const Handle<TTF_Font, TTF_CloseFont> font{TTF_OpenFontRW(streamOver(bytes), 1, 40)};
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  for (const auto& [text, box] : everyText()) {
    shaper.setSize(text.size);
    ASSERT_EQ(TTF_SetFontSizeDPI(font.get(), text.size, 72, 72), 0);
    double advance = 0;
    for (const PlacedGlyph& glyph : shaper.shape(text.content)) advance += glyph.xAdvance;
    int width = 0;
    int height = 0;
    ASSERT_EQ(TTF_SizeUTF8(font.get(), text.content.c_str(), &width, &height), 0);
    EXPECT_NEAR(advance, width, 2) << text.content;
  }
}

}  // namespace
}  // namespace book
