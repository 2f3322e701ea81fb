// The ten theme menus. A situation is its title (text, size, colour), the page that it opens and its preview;
// a preview is its picture, content size, view width, offset and play button.
#include "themes/themes.h"
#include "themes/menus/theme_menu.h"

namespace book {

// At home
bool Esub1::setUp() {
  // PreviewStack::lay makes each view 630 high, so the scroll range of a picture is its height
  // less 630, and the offset is that range as a negative number. The picture of 1458 has a range
  // of 828, and its -830 goes 2 past it; the one of 1640 has 1010, and its -1000 stops 10 short.
  // The opening preview is one unit wider than that of situation 1, and its play button stands 10
  // further right, so choosing situation 1 again shifts both slightly.
  const ThemeMenu theme{
      .titleImage = "en1/1_t.png",
      .titleNarration = "bgm/en1/t1.mp3",
      .iconZ = 20,
      .article = {"en1/1_1.jpg", {555, 1458}, 555, -830, {290, 760}},
      .article1 = {{"가스 밸브를 잠가요", 34, grey},
                   exitTo<Book1_1>(),
                   {"en1/1_1.jpg", {554, 1458}, 554, -830, {280, 760}}},
      .article2 = {{"세탁기 안에 숨지 않아요", 34, grey},
                   exitTo<Book1_2>(),
                   {"en1/1_2.jpg", {554, 1458}, 554, -830, {290, 710}}},
      .article3 = {{"블라인드 줄을 조심해요", 34, ink},
                   exitTo<Book1_3>(),
                   {"en1/1_3.jpg", {554, 1229}, 554, -600, {290, 570}}},
      .article4 = {{"부엌에는 뜨거운 조리 기구가 많아요", 28, grey},
                   exitTo<Book1_4>(),
                   {"en1/1_4.jpg", {554, 1640}, 554, -1000, {280, 960}}},
  };
  // The theme is a local that ends with this call. That works because themeMenu copies the
  // situations into the callbacks it leaves on the page.
  return themeMenu(*this, theme);
}

// Public places
bool Esub2::setUp() {
  // These offsets all stop short of the range: 1181 - 630 = 551 against 530, 706 against 700, 626
  // against 600 and 381 against 370. The icons' z of 55 puts them above the title list at 33 and
  // the title picture at 45; menus with 20 or 30 have them beneath both.
  const ThemeMenu theme{
      .titleImage = "en2/2_t.png",
      .titleNarration = "bgm/en2/t2.mp3",
      .iconZ = 55,
      .article = {"en2/2_1.jpg", {554, 1181}, 554, -530, {290, 460}},
      .article1 = {{"공연 / 영화를 보러 갔어요", 34, grey},
                   exitTo<Book2_1>(),
                   {"en2/2_1.jpg", {554, 1181}, 554, -530, {290, 460}}},
      .article2 = {{"도서관에 왔어요", 34, grey},
                   exitTo<Book2_2>(),
                   {"en2/2_2.jpg", {554, 1336}, 554, -700, {280, 630}}},
      .article3 = {{"목욕탕에 갔어요", 34, ink},
                   exitTo<Book2_3>(),
                   {"en2/2_3.jpg", {554, 1256}, 554, -600, {290, 600}}},
      .article4 = {{"에스컬레이터에 탔어요", 34, grey},
                   exitTo<Book2_4>(),
                   {"en2/2_4.jpg", {554, 1011}, 555, -370, {290, 460}}},
  };
  // The opening preview equals that of situation 1 in every value, so choosing the first title
  // lays the same view once more.
  return themeMenu(*this, theme);
}

// Transport
bool Esub3::setUp() {
  // The first four offsets match their range exactly, such as 1314 - 630 = 684. The fifth, -553,
  // reaches 129 beyond its range of 424. Two titles have boxes of 75, so the centres of the first
  // two boxes are 37.5 + 10 + 35 = 82.5 apart, while their icons keep to 80. The fifth situation
  // is optional and must be written out as a Situation: bare braces would be taken for arguments
  // to the constructor of std::optional.
  const ThemeMenu theme{
      .titleImage = "en3/3_t.png",
      .titleNarration = "bgm/en3/t3.mp3",
      .iconZ = 30,
      .article = {"en3/3_1.jpg", {555, 1314}, 555, -684, {290, 650}},
      .article1 = {{"동생은 카시트에 앉혀요", 34, grey},
                   exitTo<Book3_1>(),
                   {"en3/3_1.jpg", {554, 1314}, 554, -684, {290, 650}},
                   /*boxHeight=*/75},
      .article2 = {{"스크린도어를 손으로 열면 안되요", 32, grey},
                   exitTo<Book3_2>(),
                   {"en3/3_2.jpg", {554, 895}, 554, -265, {290, 260}}},
      .article3 = {{"비행기를 탔어요", 34, grey},
                   exitTo<Book3_3>(),
                   {"en3/3_3.jpg", {554, 1054}, 554, -424, {290, 400}}},
      .article4 = {{"자전거를 타요", 34, ink},
                   exitTo<Book3_4>(),
                   {"en3/3_4.jpg", {554, 1022}, 554, -392, {280, 460}},
                   /*boxHeight=*/75},
      .article5 = Situation{{"배 위에서 장난치면 위험해요", 34, grey},
                            exitTo<Book3_5>(),
                            {"en3/3_5.jpg", {554, 1054}, 554, -553, {280, 640}}},
  };
  // With five situations the icons start at y 595 and not at 555, so the column grows evenly both
  // ways from its centre.
  return themeMenu(*this, theme);
}

// Water and play
bool Esub4::setUp() {
  // All pictures here are 555 wide, in views of the same width, and each offset is exactly the
  // range: 981 - 630 = 351, then 330, 359 and 446. A picture of another height needs a new offset,
  // as nothing works it out. The two longest titles are set smaller, at 30 and 32, since all title
  // boxes share the width of 480.
  const ThemeMenu theme{
      .titleImage = "en4/4_t.png",
      .titleNarration = "bgm/en4/t4.mp3",
      .iconZ = 55,
      .article = {"en4/4_1.jpg", {555, 981}, 555, -351, {290, 240}},
      .article1 = {{"물놀이 전에 샤워와 준비 운동을 해요", 30, grey},
                   exitTo<Book4_1>(),
                   {"en4/4_1.jpg", {555, 981}, 555, -351, {290, 240}}},
      .article2 = {{"수영장에서 놀이기구를 탈 거예요", 32, grey},
                   exitTo<Book4_2>(),
                   {"en4/4_2.jpg", {555, 960}, 555, -330, {290, 380}}},
      .article3 = {{"비비탄을 가지고 놀아요", 34, grey},
                   exitTo<Book4_3>(),
                   {"en4/4_3.jpg", {555, 989}, 555, -359, {290, 430}}},
      .article4 = {{"미끄럼틀을 타요", 34, ink},
                   exitTo<Book4_4>(),
                   {"en4/4_4.jpg", {555, 1076}, 555, -446, {280, 420}}},
  };
  return themeMenu(*this, theme);
}

// Screens and personal data
bool Esub5::setUp() {
  // The narration is e5.mp3, while the other menus name theirs with a t and the theme number, so
  // the path cannot be formed from the number alone. The first picture stops 11 short of its
  // range, 622 against 1263 - 630 = 633; the other three end exactly on theirs.
  const ThemeMenu theme{
      .titleImage = "en5/5_t.png",
      .titleNarration = "bgm/en5/e5.mp3",
      .iconZ = 20,
      .article = {"en5/5_1.jpg", {554, 1263}, 555, -622, {290, 600}},
      .article1 = {{"내 정보가 유출됐대요", 34, grey},
                   exitTo<Book5_1>(),
                   {"en5/5_1.jpg", {554, 1263}, 554, -622, {290, 600}}},
      .article2 = {{"모니터 화면에 이상한 게 보여요", 34, grey},
                   exitTo<Book5_2>(),
                   {"en5/5_2.jpg", {554, 1117}, 554, -487, {290, 480}}},
      .article3 = {{"스마트폰이 없으면 불안해요", 34, ink},
                   exitTo<Book5_3>(),
                   {"en5/5_3.jpg", {554, 1430}, 554, -800, {290, 770}}},
      .article4 = {{"텔레비전을 보고싶어요", 34, grey},
                   exitTo<Book5_4>(),
                   {"en5/5_4.jpg", {554, 1161}, 554, -531, {280, 570}}},
  };
  // The ink title is chosen by hand in this table. Nothing ties it to the page behind the exit, so
  // the colour has to change along with the page.
  return themeMenu(*this, theme);
}

// Sport
bool Esub6::setUp() {
  // The first offset, -445, stops 11 short of the range of 456, and the other four match theirs,
  // up to 1582 - 630 = 952. The opening preview has a view of 555 around a picture of 554, one
  // unit wider than the view of situation 1.
  const ThemeMenu theme{
      .titleImage = "en6/6_t.png",
      .titleNarration = "bgm/en6/t6.mp3",
      .iconZ = 30,
      .article = {"en6/6_1.jpg", {554, 1086}, 555, -445, {290, 500}},
      .article1 = {{"보호 장구를 착용해요", 34, grey},
                   exitTo<Book6_1>(),
                   {"en6/6_1.jpg", {554, 1086}, 554, -445, {290, 500}}},
      .article2 = {{"인라인 스케이트를 타요", 34, grey},
                   exitTo<Book6_2>(),
                   {"en6/6_2.jpg", {554, 1251}, 554, -621, {290, 700}}},
      .article3 = {{"축구를 해요", 34, grey}, exitTo<Book6_3>(), {"en6/6_3.jpg", {554, 1028}, 554, -398, {290, 400}}},
      .article4 = {{"논썰매를 타요", 34, ink}, exitTo<Book6_4>(), {"en6/6_4.jpg", {554, 1582}, 554, -952, {280, 1000}}},
      .article5 =
          Situation{
              {"스케이트를 타요", 34, grey}, exitTo<Book6_5>(), {"en6/6_5.jpg", {554, 1298}, 554, -668, {280, 680}}},
  };
  return themeMenu(*this, theme);
}

// Food and medicine
bool Esub7::setUp() {
  // Each offset is exactly the picture's height less 630, from 467 for the first to 1010 for the
  // two pictures of 1640. Those two share size and offset but not the play button, which stands at
  // y 1000 in one and 890 in the other: its place follows the drawing, not the size.
  const ThemeMenu theme{
      .titleImage = "en7/7_t.png",
      .titleNarration = "bgm/en7/t7.mp3",
      .iconZ = 30,
      .article = {"en7/7_1.jpg", {554, 1097}, 555, -467, {290, 250}},
      .article1 = {{"농약 없는 재료를 골라요", 34, grey},
                   exitTo<Book7_1>(),
                   {"en7/7_1.jpg", {554, 1097}, 554, -467, {290, 250}}},
      .article2 = {{"음식을 제대로 보관해요", 34, grey},
                   exitTo<Book7_2>(),
                   {"en7/7_2.jpg", {554, 1215}, 554, -585, {290, 540}}},
      .article3 = {{"친구들과 패스트푸드점에 갔어요", 34, grey},
                   exitTo<Book7_3>(),
                   {"en7/7_3.jpg", {554, 1640}, 554, -1010, {290, 1000}}},
      .article4 = {{"질식을 예방해요", 34, ink},
                   exitTo<Book7_4>(),
                   {"en7/7_4.jpg", {554, 1306}, 554, -676, {280, 530}}},
      .article5 =
          Situation{{"약을 먹어요", 34, grey}, exitTo<Book7_5>(), {"en7/7_5.jpg", {554, 1640}, 554, -1010, {280, 890}}},
  };
  return themeMenu(*this, theme);
}

// Strangers
bool Esub8::setUp() {
  // Three offsets equal their range, such as 902 - 630 = 272. The last stops well before its end,
  // at 578 of 706, so 128 of that picture can still be dragged into view.
  const ThemeMenu theme{
      .titleImage = "en8/8_t.png",
      .titleNarration = "bgm/en8/t8.mp3",
      .iconZ = 55,
      .article = {"en8/8_1.jpg", {555, 1182}, 555, -552, {290, 630}},
      .article1 = {{"낯선 차가 따라와요", 34, grey},
                   exitTo<Book8_1>(),
                   {"en8/8_1.jpg", {555, 1182}, 555, -552, {290, 630}}},
      .article2 = {{"집에 혼자 있어요", 34, grey},
                   exitTo<Book8_2>(),
                   {"en8/8_2.jpg", {555, 902}, 555, -272, {290, 220}}},
      .article3 = {{"어른이 몸을 만지려고 해요", 34, ink},
                   exitTo<Book8_3>(),
                   {"en8/8_3.jpg", {555, 1258}, 555, -628, {290, 600}}},
      .article4 = {{"엄마를 잃어 버렸어요", 34, grey},
                   exitTo<Book8_4>(),
                   {"en8/8_4.jpg", {555, 1336}, 555, -578, {280, 580}}},
  };
  return themeMenu(*this, theme);
}

// Fire, ships and aircraft
bool Esub9::setUp() {
  // Situations 1 and 3 have pictures of the same height, 1767, but end differently: the first at
  // its full range of 1137, the third at 1116, which is 21 short. The fourth stops 6 short, at 479
  // of 485.
  const ThemeMenu theme{
      .titleImage = "en9/9_t.png",
      .titleNarration = "bgm/en9/t9.mp3",
      .iconZ = 30,
      .article = {"en9/9_1.jpg", {554, 1767}, 555, -1137, {290, 1050}},
      .article1 = {{"배가 기울어져요", 34, grey},
                   exitTo<Book9_1>(),
                   {"en9/9_1.jpg", {554, 1767}, 554, -1137, {290, 1050}}},
      .article2 = {{"비행기에 문제가 생겼어요", 34, grey},
                   exitTo<Book9_2>(),
                   {"en9/9_2.jpg", {554, 982}, 554, -352, {290, 380}}},
      .article3 = {{"집(아파트)에 불이 났어요", 34, ink},
                   exitTo<Book9_3>(),
                   {"en9/9_3.jpg", {554, 1767}, 554, -1116, {290, 900}}},
      .article4 = {{"지하철에 불이 났어요", 34, grey},
                   exitTo<Book9_4>(),
                   {"en9/9_4.jpg", {554, 1115}, 554, -479, {280, 560}}},
  };
  return themeMenu(*this, theme);
}

// Weather and natural disasters
bool Esub10::setUp() {
  // All offsets equal their range, from 1043 - 630 = 413 to 1292 - 630 = 662. The ink title is the
  // fifth one here, so code that looks for it cannot count on a fixed row. Titles 3 and 4 are set
  // at 31 and 32 to fit their boxes.
  const ThemeMenu theme{
      .titleImage = "en10/10_t.png",
      .titleNarration = "bgm/en10/t10.mp3",
      .iconZ = 30,
      .article = {"en10/10_1.jpg", {554, 1043}, 555, -413, {290, 400}},
      .article1 = {{"모래 바람이 불어요", 34, grey},
                   exitTo<Book10_1>(),
                   {"en10/10_1.jpg", {554, 1043}, 554, -413, {290, 400}}},
      .article2 = {{"건물이 흔들려요", 34, grey},
                   exitTo<Book10_2>(),
                   {"en10/10_2.jpg", {554, 1292}, 554, -662, {290, 650}}},
      .article3 = {{"바람이 너무 많이 불어서 무서워요", 31, grey},
                   exitTo<Book10_3>(),
                   {"en10/10_3.jpg", {554, 1218}, 554, -588, {290, 540}}},
      .article4 = {{"엄청나게 큰 파도가 밀려와요", 32, grey},
                   exitTo<Book10_4>(),
                   {"en10/10_4.jpg", {554, 1248}, 554, -618, {280, 660}}},
      .article5 =
          Situation{
              {"번개가 쳐요", 34, ink}, exitTo<Book10_5>(), {"en10/10_5.jpg", {554, 1160}, 554, -530, {280, 560}}},
  };
  return themeMenu(*this, theme);
}

}  // namespace book
