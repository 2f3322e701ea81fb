// Owners for SDL's handles and subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/load_failures.h"

namespace book {

template <auto Release>
struct Releaser {
  template <class Resource>
  void operator()(Resource* resource) const {
    Release(resource);
  }
};

template <class Resource, auto Release>
using Handle = std::unique_ptr<Resource, Releaser<Release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

// SDL's reason why the last of its calls on this thread failed. It may have none, or none that it could copy.
inline std::string sdlReason() {
  const char* reason = SDL_GetError();
  return reason != nullptr && *reason != '\0' ? reason : "SDL gave no reason";
}

// Says what failed, and SDL's reason why.
struct SdlError : std::runtime_error {
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + sdlReason()) {}
};

// The same, where SDL or one of its libraries could fail only for want of memory: the machine failed, not the file.
struct SdlOutOfMemory : MachineFailure {
  explicit SdlOutOfMemory(const std::string& what) : MachineFailure(what + ": " + sdlReason()) {}
};

// Passes a handle on, or throws if SDL could not make it.
template <class Resource>
Resource* required(Resource* resource, const std::string& failure) {
  if (resource == nullptr) throw SdlError(failure);
  return resource;
}

// The same for a handle that SDL fails to make only when memory runs out.
template <class Resource>
Resource* allocated(Resource* resource, const std::string& failure) {
  if (resource == nullptr) throw SdlOutOfMemory(failure);
  return resource;
}

// Keeps one of SDL's libraries or subsystems started for as long as it lives.
class Started {
 public:
  Started(int status, void (*stop)(), const std::string& failure) : stop_(stop) {
    if (status != 0) throw SdlError(failure);
  }
  ~Started() { stop_(); }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

 private:
  void (*stop_)();
};

template <Uint32 Subsystem>
Started startSubsystem(const std::string& failure) {
  return {SDL_InitSubSystem(Subsystem), [] { SDL_QuitSubSystem(Subsystem); }, failure};
}

inline Uint8* rowOf(SDL_Surface& surface, int y) {
  return static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

// The bytes must outlive the stream.
inline SDL_RWops* streamOver(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace book
