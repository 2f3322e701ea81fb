// The texts of the whole book, gathered from the screens themselves so that the list never goes stale.
#include <algorithm>

#include "app/app.h"
#include "engine/application.h"
#include "engine/services.h"

namespace book {
namespace {

// Lets a screen's set-up build its nodes and nothing more: no file is read, no sound is started, no setting is kept.
class Unseen final : public Pictures, public Audio, public Settings {
 public:
  const Image& load(const std::string& /*file*/) override { return nothing_; }

  void playMusic(const std::string& /*file*/, bool /*loop*/) override {}
  void setMusicVolume(double /*volume*/) override {}
  void stopMusic() override {}
  void preload(const std::string& /*file*/) override {}
  void playEffect(const std::string& /*file*/, bool /*loop*/) override {}
  void setEffectsVolume(double /*volume*/) override {}
  void stopEffects() override {}

  int read(const std::string& /*key*/) const override { return 0; }
  void write(const std::string& /*key*/, int /*value*/) override {}

 private:
  Image nothing_;
};

}  // namespace

// A set-up builds every text of its screen; those that a page adds later, such as a header bar brought back,
// repeat them.
std::vector<TextInBox> everyText() {
  Stage stage;
  Unseen unseen;
  const ServicesScope scope({stage, unseen, unseen, unseen});
  std::vector<TextInBox> texts;
  for (const ScreenEntry& screen : allScreens()) {
    std::vector<TextInBox> ofScreen;
    screen.createScene()->listTexts(ofScreen);
    for (TextInBox& text : ofScreen) {
      if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
    }
  }
  return texts;
}

}  // namespace book
