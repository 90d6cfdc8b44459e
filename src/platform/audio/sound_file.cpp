/*
 * Loads sounds through SDL_mixer into owning handles and turns a null result into an exception.
 */
#include "platform/audio/sound_file.h"

#include <SDL.h>

#include <stdexcept>

namespace pelmira {

namespace {

[[noreturn]] void failToLoad(const std::string& kind, const std::string& file, const std::string& path) {
  // SDL_GetError gives SDL's latest message, so no other SDL call may come between the failed load
  // and this.
  throw std::runtime_error("cannot load " + kind + " \"" + file + "\" (" + path + "): " + SDL_GetError());
}

}  // namespace

std::string resourcePath(const std::string& dir, const std::string& file) {
  return dir.empty() ? file : dir + "/" + file;
}

ChunkPtr loadEffectFile(const std::string& dir, const std::string& file) {
  const std::string path = resourcePath(dir, file);
  ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) failToLoad("sound effect", file, path);
  return chunk;
}

MusicPtr loadMusicFile(const std::string& dir, const std::string& file) {
  const std::string path = resourcePath(dir, file);
  // The decoder is chosen by the file's content, not by its name.
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  if (!stream) failToLoad("music", file, path);
  // SDL_TRUE hands the stream over: SDL_mixer closes it, also when loading fails, so it must not
  // be closed here.
  MusicPtr music(Mix_LoadMUS_RW(stream, SDL_TRUE));
  if (!music) failToLoad("music", file, path);
  return music;
}

}  // namespace pelmira
