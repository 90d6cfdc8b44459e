// Owning handles for SDL_mixer's decoded sounds, and their loading from the resource folder.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace pelmira {

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// `dir` + "/" + `file`; `file` alone when `dir` is empty.
std::string resourcePath(const std::string& dir, const std::string& file);

// Decode `file` of `dir` whole (effects) or open it for streaming (music). An AudioDevice must
// be open. Throw std::runtime_error naming the file when it is missing or cannot be decoded.
ChunkPtr loadEffectFile(const std::string& dir, const std::string& file);
MusicPtr loadMusicFile(const std::string& dir, const std::string& file);

}  // namespace pelmira
