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

TEST(Font, AFileRewrittenOrCutShortAfterTheStartChangesNoText) {
  const std::string bytes = AssetFolder().read(Font::file);
  for (const std::string& meanwhile : {std::string(bytes.size(), '\0'), bytes.substr(0, bytes.size() / 20)}) {
    const ScratchFolder folder;
    folder.write(Font::file, bytes);
    const Font font(AssetFolder(folder.path()), everyText());
    folder.write(Font::file, meanwhile);
    // At a scale that the start did not set, every letter is read anew.
    for (const Text& text : everyText()) {
      const SurfaceHandle surface = font.render(text, 680, 1.5);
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
  EXPECT_FALSE(textures.of({"친구들과 유치원에서 놀아요", 40, {}}, 680).handle);
  EXPECT_FALSE(textures.of({"통학 버스에서 내려요", 40, {}}, 680).handle);
  ASSERT_THAT(recorded.warnings(), SizeIs(1));
  EXPECT_THAT(recorded.warnings().front(), HasSubstr("fonts/nanum.ttf"));
  // Back at a size that can be set, the texts show again.
  textures.setScale(1);
  EXPECT_TRUE(textures.of({"친구들과 유치원에서 놀아요", 40, {}}, 680).handle);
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
  for (const Text& text : everyText()) {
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
