// Every screen is a scene that holds one page, built afresh from constants each time it opens.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/stage.h"

namespace book {

class Page : public Node {
 public:
  Page() { size = designSize; }

  // Builds the whole screen. Nothing moves or sounds until the page comes on stage.
  virtual bool setUp() = 0;
};

template <class Self>
class Screen : public Page {
 public:
  // Nothing when the set-up fails.
  static std::unique_ptr<Page> create() {
    std::unique_ptr<Page> page = std::make_unique<Self>();
    if (!page->setUp()) page.reset();
    return page;
  }

  static std::unique_ptr<Scene> createScene() {
    auto scene = std::make_unique<Scene>(Self::name);
    if (auto page = create()) scene->add(std::move(page));
    return scene;
  }
};

// Declares the class of a screen. All that is left to write is its `setUp`.
#define BOOK_SCREEN(Name)                           \
  struct Name final : Screen<Name> {                \
    static constexpr std::string_view name = #Name; \
    bool setUp() override;                          \
  }

using SceneFactory = std::unique_ptr<Scene> (*)();

struct ScreenEntry {
  std::string_view name;
  SceneFactory createScene;
};

using ScreenList = std::vector<ScreenEntry>;

template <class... Screens>
ScreenList listOf() {
  return {{Screens::name, Screens::createScene}...};
}

}  // namespace book
