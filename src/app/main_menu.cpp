// The hub: a hopping storybook, two rows of themes, first aid, help and quit.
#include "app/app.h"
#include "blocks/home_button.h"
#include "blocks/page_exit.h"
#include "blocks/timed_picture.h"
#include "engine/services.h"
#include "firstaid/firstaid.h"
#include "story/story.h"
#include "themes/themes.h"

namespace book {
namespace {

// Keeps the factory of a theme's menu rather than a scene, so laying out the rows builds none of
// the ten menus.
struct ThemeButton {
  const char* normal;
  const char* pressed;
  SceneFactory menu;
};

// A row is one menu, so a finger can slide from one theme to its neighbour.
void addThemeRow(Page& page, Vec2 at, std::initializer_list<ThemeButton> themes) {
  Menu& row = page.add(std::make_unique<Menu>(), 5);
  row.position = at;
  for (const ThemeButton& theme : themes) {
    // With stopsAudio off, a sound that is playing carries on into the theme menu.
    const PageExit open{.target = theme.menu, .transition = pageTurn(0.15), .stopsAudio = false};
    row.addItem(std::make_unique<PictureChoice>(theme.normal, theme.pressed, open));
  }
  // Comes after the loop because it lays out the items that the row already holds; one added later
  // would miss its place.
  row.alignInRow(80);
}

// Anchored by its centre, the picture sits in the middle of the design area whatever its size.
void initBG(Page& page) { addPicture(page, {.file = "main/e_m_bg.jpg", .anchor = centre, .at = designArea.centre()}); }

void list_btn(Page& page) {
  const PageExit list = replaceWith<AidMain>(crossFade(1));
  addButton(page, {.normal = "btn/e_1.png", .pressed = "btn/e_2.png", .at = {1100, 200}, .onTap = list});
}

void btn_menu(Page& page) {
  const ThemeButton flip1{"main/c1_1.png", "main/c1_2.png", Esub1::createScene};
  const ThemeButton flip2{"main/c2_1.png", "main/c2_2.png", Esub2::createScene};
  const ThemeButton flip3{"main/c3_1.png", "main/c3_2.png", Esub3::createScene};
  const ThemeButton flip4{"main/c4_1.png", "main/c4_2.png", Esub4::createScene};
  const ThemeButton flip5{"main/c5_1.png", "main/c5_2.png", Esub5::createScene};
  const ThemeButton flip6{"main/c6_1.png", "main/c6_2.png", Esub6::createScene};
  const ThemeButton flip7{"main/c7_1.png", "main/c7_2.png", Esub7::createScene};
  const ThemeButton flip8{"main/c8_1.png", "main/c8_2.png", Esub8::createScene};
  const ThemeButton flip9{"main/c9_1.png", "main/c9_2.png", Esub9::createScene};
  const ThemeButton flip10{"main/c10_1.png", "main/c10_2.png", Esub10::createScene};
  // Both rows share x = 500, so their columns line up. As y grows upwards, themes 1 to 5 at 280
  // stand 160 units above themes 6 to 10 at 120.
  addThemeRow(page, {500, 280}, {flip1, flip2, flip3, flip4, flip5});
  addThemeRow(page, {500, 120}, {flip6, flip7, flip8, flip9, flip10});
}

void help_btn(Page& page) {
  const PageExit help = replaceWith<Help_page>();
  addButton(page, {.normal = "main/e_m_o3_1.png", .pressed = "main/e_m_o3_2.png", .at = {1200, 730}, .onTap = help});
}

void Storybook(Page& page) {
  const PageExit Story_Main = exitTo<Smain>();
  const Button button{.normal = "main/story1.png",
                      .pressed = "main/story2.png",
                      .at = {270, 510},
                      .scale = 0.6,
                      .z = 10,
                      .onTap = Story_Main};
  // The hop moves the item inside its button, so the target {0, 0} is the button's own spot at
  // {270, 510} and not the page's corner; the book lands where it began and does not drift. One
  // round takes 2.2 seconds: two hops of 0.6 seconds, 20 units high, then a rest of one second.
  addButton(page, button).item.run(forever(sequence({jumpTo({0, 0}, 1.2, 20, 2), delay(1)})));
}

void menuCloseCallback() { services().stage.quit(); }

}  // namespace

bool Main1::setUp() {
  initBG(*this);
  list_btn(*this);
  btn_menu(*this);
  help_btn(*this);
  Storybook(*this);
  addButton(*this, {.normal = "btn/b_0.png",
                    .pressed = "btn/b_1.png",
                    .at = {1230, 50},
                    .scale = 0.3,
                    .z = 2,
                    .onTap = menuCloseCallback});
  // Placed by its lower left corner, unlike the background, so a change of scale makes it grow to
  // the right and upwards from {985, 720}.
  addPicture(*this, {.file = "main/lite2.png", .anchor = bottomLeft, .at = {985, 720}, .scale = 0.4, .z = 2});
  return true;
}

// Each call builds a new menu, which the caller owns.
std::unique_ptr<Scene> createMainMenu() { return Main1::createScene(); }

}  // namespace book
