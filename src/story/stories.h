// The ten stories, and the story number: the one value that passes between screens or is ever stored.
#pragma once

#include "blocks/page.h"

namespace book {

struct Story {
  const char* title;
  SceneFactory accidentPage;
  SceneFactory safePage;
};

const Story& story(int number);  // 1 to 10

void storeStoryNumber(int number);
const Story* storedStory();  // null when the stored number names no story

}  // namespace book
