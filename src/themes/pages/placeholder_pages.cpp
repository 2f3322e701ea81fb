// The situations that this edition leaves out.
#include "blocks/placeholder.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {
namespace {

struct Placeholder {
  Music music;
  std::optional<Title> title;
  Picture background = placeholderBackdrop();
};

template <class OwnMenu>
bool placeholder(Page& page, const Placeholder& row) {
  addThemeFrame(page,
                {.title = row.title, .initBG1_1 = row.background, .music = row.music, .Ehome = exitTo<OwnMenu>()});
  return true;
}

Music once(double volume) { return {.loop = false, .volume = volume}; }
Music looped(double volume) { return {.loop = true, .volume = volume}; }

}  // namespace

bool Book1_1::setUp() {
  return placeholder<Esub1>(*this, {.music = looped(0.3), .title = Title{"가스 밸브를 잠가요", 480}});
}
bool Book1_2::setUp() { return placeholder<Esub1>(*this, {looped(0.3)}); }
bool Book1_4::setUp() { return placeholder<Esub1>(*this, {looped(0.3)}); }

bool Book2_1::setUp() { return placeholder<Esub2>(*this, {once(0.3)}); }
bool Book2_2::setUp() { return placeholder<Esub2>(*this, {once(0.3)}); }
bool Book2_4::setUp() { return placeholder<Esub2>(*this, {once(0.3)}); }

bool Book3_1::setUp() { return placeholder<Esub3>(*this, {once(0.3)}); }
bool Book3_2::setUp() { return placeholder<Esub3>(*this, {once(0.3)}); }
bool Book3_3::setUp() { return placeholder<Esub3>(*this, {once(0.3)}); }
bool Book3_5::setUp() { return placeholder<Esub3>(*this, {once(0.3)}); }

bool Book4_1::setUp() { return placeholder<Esub4>(*this, {once(0.3)}); }
bool Book4_2::setUp() { return placeholder<Esub4>(*this, {once(0.3)}); }
bool Book4_3::setUp() { return placeholder<Esub4>(*this, {once(0.3)}); }

bool Book5_1::setUp() { return placeholder<Esub5>(*this, {once(0.3)}); }
bool Book5_2::setUp() { return placeholder<Esub5>(*this, {once(0.9)}); }
bool Book5_4::setUp() { return placeholder<Esub5>(*this, {once(0.9)}); }

bool Book6_1::setUp() { return placeholder<Esub6>(*this, {once(0.9)}); }
bool Book6_2::setUp() { return placeholder<Esub6>(*this, {once(0.9)}); }
bool Book6_3::setUp() {
  return placeholder<Esub6>(*this, {.music = once(0.9), .background = backdrop("en6/e6_3/e_bg.jpg")});
}
bool Book6_5::setUp() { return placeholder<Esub6>(*this, {once(0.9)}); }

bool Book7_1::setUp() { return placeholder<Esub7>(*this, {once(0.9)}); }
bool Book7_2::setUp() { return placeholder<Esub7>(*this, {once(0.9)}); }
bool Book7_3::setUp() { return placeholder<Esub7>(*this, {once(0.9)}); }
bool Book7_5::setUp() { return placeholder<Esub7>(*this, {once(0.9)}); }

bool Book8_1::setUp() { return placeholder<Esub8>(*this, {looped(0.9)}); }
bool Book8_2::setUp() { return placeholder<Esub8>(*this, {looped(0.9)}); }
bool Book8_4::setUp() { return placeholder<Esub8>(*this, {once(0.9)}); }

bool Book9_1::setUp() { return placeholder<Esub9>(*this, {looped(0.9)}); }
bool Book9_2::setUp() {
  return placeholder<Esub9>(*this, {.music = once(0.9), .background = overscanned(placeholderBackdrop())});
}
bool Book9_4::setUp() { return placeholder<Esub9>(*this, {once(0.9)}); }

bool Book10_1::setUp() { return placeholder<Esub10>(*this, {once(0.9)}); }
bool Book10_2::setUp() { return placeholder<Esub10>(*this, {once(0.9)}); }
bool Book10_3::setUp() { return placeholder<Esub10>(*this, {once(0.9)}); }
bool Book10_4::setUp() { return placeholder<Esub10>(*this, {once(0.9)}); }

}  // namespace book
