/*
 * Encodes one or two channels of float samples to MP3 in memory, then writes the bytes to disk in
 * one go. The order is fixed: settings come before lame_init_params, then encoding, flushing and
 * the info tag, which overwrites the start of the buffer. The output file is opened only after
 * encoding and flushing have succeeded, so a LAME failure leaves an existing file untouched.
 */
#include "mp3_writer.h"

#include <lame/lame.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "asset_table.h"

namespace pelmira::assetgen {
namespace {

// LAME fills shared lookup tables while an encoder is set up; set-ups are serialised so that
// encoders on several threads never race on them. Encoding itself is per encoder.
std::mutex& SetupLock() {
  static std::mutex lock;
  return lock;
}

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

}  // namespace

bool WriteMp3(const std::string& path, std::span<const float> left, std::span<const float> right,
              int kilobits_per_second, std::string* error) {
  const bool stereo = !right.empty();
  if (stereo && right.size() != left.size()) {
    *error = path + ": channels of different lengths";
    return false;
  }
  // Declared outside the locked block so that the encoder outlives the lock, while every early
  // return still closes it.
  std::unique_ptr<lame_global_flags, LameCloser> lame;
  {
    std::lock_guard<std::mutex> hold(SetupLock());
    lame.reset(lame_init());
    if (!lame) {
      *error = path + ": LAME cannot start";
      return false;
    }
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), stereo ? 2 : 1);
    lame_set_mode(lame.get(), stereo ? JOINT_STEREO : MONO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kilobits_per_second);
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) {
      *error = path + ": LAME refuses the settings";
      return false;
    }
  }

  const int samples = static_cast<int>(left.size());
  // Room for 1.25 bytes a sample plus 7200, LAME's stated worst case for one encode call, and a
  // further 16384 because the flush appends to the same buffer. 44100 samples give 55125 + 7200 +
  // 16384 = 78709 bytes.
  std::vector<unsigned char> out(static_cast<std::size_t>(samples) * 5 / 4 + 7200 + 16384);
  // In mono `right` is empty, so `left` is passed for both pointers.
  int written = lame_encode_buffer_ieee_float(lame.get(), left.data(), stereo ? right.data() : left.data(),
                                              samples, out.data(), static_cast<int>(out.size()));
  if (written < 0) {
    *error = path + ": LAME encoding failed";
    return false;
  }
  int flushed = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
  if (flushed < 0) {
    *error = path + ": LAME flush failed";
    return false;
  }
  out.resize(static_cast<std::size_t>(written + flushed));

  // The first frame is a placeholder for the info tag, known only now that all frames exist.
  unsigned char tag[4096];
  std::size_t tag_size = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
  if (tag_size > 0 && tag_size <= out.size()) std::copy(tag, tag + tag_size, out.begin());

  std::FILE* file = std::fopen(path.c_str(), "wb");
  // A short write and a failing fclose both count as failure, since buffered bytes may reach the
  // disk only on closing.
  bool written_all = file != nullptr && std::fwrite(out.data(), 1, out.size(), file) == out.size();
  if (file != nullptr && std::fclose(file) != 0) written_all = false;
  if (!written_all) *error = path + ": cannot write the file";
  return written_all;
}

}  // namespace pelmira::assetgen
