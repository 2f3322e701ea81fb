/*
 * Joins the app's own screens and three families into one list; the lookup builds that list anew
 * on each call, and the first matching name wins.
 */
#include "app/app.h"
#include "firstaid/firstaid.h"
#include "story/story.h"
#include "themes/themes.h"

namespace book {

ScreenList allScreens() {
  ScreenList all = listOf<Intro, Main1, Help_page>();
  for (const ScreenList& family : {storyScreens(), themeScreens(), firstAidScreens()}) {
    all.insert(all.end(), family.begin(), family.end());
  }
  return all;
}

SceneFactory findScreen(std::string_view name) {
  for (const ScreenEntry& screen : allScreens()) {
    if (screen.name == name) return screen.createScene;
  }
  return nullptr;
}

}  // namespace book
