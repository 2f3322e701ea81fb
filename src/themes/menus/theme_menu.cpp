/*
 * Builds a theme menu from its table of texts, pictures and exits. Each title on the left lays its
 * preview into the stack on the right, and the play button in that preview opens the situation.
 */
#include "themes/menus/theme_menu.h"

#include "blocks/home_button.h"
#include "blocks/sounds.h"
#include "blocks/timed_picture.h"

namespace book {
namespace {

// The frame lies over the previews, which show through its window.
void initBG(Page& page) { addPicture(page, {.file = "bg/ebg.png", .anchor = bottomLeft, .z = 2}); }

void labels(Page& page, const ThemeMenu& theme, PreviewStack& previews) {
  std::vector situations{theme.article1, theme.article2, theme.article3, theme.article4};
  if (theme.article5) situations.push_back(*theme.article5);

  Menu& list = page.add(std::make_unique<Menu>(), 33);
  list.position = {390, 435};
  for (const Situation& situation : situations) {
    // The stack is caught by reference, as it lives on the page, but the situation by value, since
    // the vector ends with this function.
    const auto layPreview = [&previews, situation] { previews.lay(situation.preview, situation.opens); };
    list.addItem(std::make_unique<LabelChoice>(situation.title, Size{480, situation.boxHeight}, layPreview));
  }
  // A gap of 10 after boxes of 70 gives the same pitch of 80 as the icons.
  list.alignInColumn(10);

  // The icons keep an even pitch, also beside a taller title box.
  constexpr double pitch = 80;
  // Centres the icons on the list's y of 435. Four rows stand at 555, 475, 395 and 315; five run
  // from 595 down to 275.
  double y = list.position.y + pitch * static_cast<double>(situations.size() - 1) / 2;
  for (std::size_t row = 0; row < situations.size(); ++row, y -= pitch) {
    addPicture(page, {.file = "btn/tv.png", .anchor = bottomLeft, .at = {70, y}, .scale = 0.8, .z = theme.iconZ});
  }
}

}  // namespace

bool themeMenu(Page& page, const ThemeMenu& theme) {
  // Made first, because the titles and the opening preview both need it. At z 1 it lies beneath
  // the frame at 2.
  PreviewStack& previews = page.add(std::make_unique<PreviewStack>(), 1);
  initBG(page);
  labels(page, theme, previews);
  btn_home(page);
  // The opening preview carries no exit of its own, so it borrows that of situation 1.
  previews.lay(theme.article, theme.article1.opens);
  BGM_play(page, {.tune = theme.titleNarration, .volume = 1});
  addPicture(page, {.file = theme.titleImage, .anchor = bottomLeft, .at = {180, 720}, .z = 45});
  return true;
}

}  // namespace book
