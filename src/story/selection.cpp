// Ten story pictures along a path; each opens the accident page of its story.
#include "blocks/home_button.h"
#include "blocks/page_exit.h"
#include "blocks/timed_picture.h"
#include "story/story.h"

namespace book {

// The accident page is the only way into a story from here. Its safe page is reached afterwards,
// through the header bar that the story page carries.
bool Smain::setUp() {
  // The same picture serves for both states, so a button does not change while it is held.
  const auto storyButton = [](const char* file, Vec2 at, PageExit exit) {
    return Button{.normal = file, .pressed = file, .at = at, .z = 10, .onTap = exit};
  };
  // The path runs in three rows from the top: stories 1 to 5, then 6 to 8, then 9 and 10. Position
  // and target are paired by hand, so a moved picture must keep its own exit.
  const Button Go_Abook1 = storyButton("story/e_s_o1.png", {250, 540}, exitTo<Abook1>());
  const Button Go_Abook2 = storyButton("story/e_s_o2.png", {470, 540}, exitTo<Abook2>());
  const Button Go_Abook3 = storyButton("story/e_s_o3.png", {660, 560}, exitTo<Abook3>());
  const Button Go_Abook4 = storyButton("story/e_s_o4.png", {850, 550}, exitTo<Abook4>());
  const Button Go_Abook5 = storyButton("story/e_s_o5.png", {1070, 570}, exitTo<Abook5>());
  const Button Go_Abook6 = storyButton("story/e_s_o6.png", {620, 340}, exitTo<Abook6>());
  const Button Go_Abook7 = storyButton("story/e_s_o7.png", {840, 370}, exitTo<Abook7>());
  const Button Go_Abook8 = storyButton("story/e_s_o8.png", {1070, 370}, exitTo<Abook8>());
  const Button Go_Abook9 = storyButton("story/e_s_o9.png", {840, 190}, exitTo<Abook9>());
  const Button Go_Abook10 = storyButton("story/e_s_o10.png", {1070, 190}, exitTo<Abook10>());

  look = white;
  addPicture(*this, backdrop("story/e_s_bg.jpg"));
  btn_home(*this, {.z = 10});
  // The braces copy the buttons into a list that lives only as long as the loop, so no address of
  // `button` may be kept beyond it.
  for (const Button& button : {Go_Abook1, Go_Abook2, Go_Abook3, Go_Abook4, Go_Abook5, Go_Abook6, Go_Abook7, Go_Abook8,
                               Go_Abook9, Go_Abook10}) {
    addButton(*this, button);
  }
  return true;
}

}  // namespace book
