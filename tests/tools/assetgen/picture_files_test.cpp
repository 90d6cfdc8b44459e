// The generated pictures against the asset table: every file at its size with its "-hd" twin,
// every cell inside its picture and showing something, animation frames that differ, and the
// blank corner kept clear where the game shows it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "../../../tools/assetgen/asset_table.h"

namespace pelmira::assetgen {

// Names the file in test output.
void PrintTo(const PictureSpec& picture, std::ostream* out) {
  *out << picture.file;
}

namespace {

// Reads the PNG files the asset table names and measures their pixels against the table's cells.
// Two tests check the table alone; the PictureFile suite then runs each of its tests once per
// picture, loading the plain file, the "-hd" one or both through Image. Image does no bounds
// checks, so its measures rely on cells lying inside the picture and on the file having the size
// the table gives.
std::string ResourcePath(std::string_view file) {
  return std::string(PELMIRA_RESOURCE_DIR) + "/" + std::string(file);
}

// Puts the suffix before the last dot: "bg.png" becomes "bg-hd.png". The name must have an
// extension, since substr() throws when no dot is found.
std::string HdFile(std::string_view file) {
  std::string name(file);
  std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + "-hd" + name.substr(dot);
}

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A PNG read through SDL_image, as the game reads it, converted to 8-bit RGBA.
class Image {
 public:
  // Gives null when reading or converting fails, and callers assert on that. Conversion makes a
  // second surface; the one first loaded is freed on return by its own pointer.
  static std::unique_ptr<Image> Load(const std::string& path) {
    std::unique_ptr<SDL_Surface, SurfaceFree> loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is why Alpha()
    // can take byte 3.
    std::unique_ptr<SDL_Surface, SurfaceFree> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return nullptr;
    return std::unique_ptr<Image>(new Image(std::move(rgba)));
  }

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  const uint8_t* At(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than 4 * width because of padding.
    return static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }
  uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }

  // Share of the cell's pixels that are clearly visible.
  double VisibleShare(const Cell& cell) const {
    int visible = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
      for (int x = cell.x; x < cell.x + cell.w; ++x) visible += Alpha(x, y) > 24;
    // The cell must have an area, or this divides by zero.
    return static_cast<double>(visible) / (cell.w * cell.h);
  }

  // Share of the pixels shown in either of two cells of the same size that change between them.
  double ChangedShare(const Cell& a, const Cell& b) const {
    int changed = 0, shown = 0;
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x) {
        const uint8_t* p = At(a.x + x, a.y + y);
        const uint8_t* q = At(b.x + x, b.y + y);
        // Pixels invisible in both cells are left out, so a small figure in a large clear cell is
        // judged by its own pixels and not diluted by the background.
        if (p[3] <= 24 && q[3] <= 24) continue;
        ++shown;
        int largest = 0;
        // Channels are weighted by alpha, so a change of colour in a faint pixel counts for
        // little: red 200 against 100, both at alpha 60, gives 47 - 23 = 24, which is not above 32
        // and so no change.
        for (int c = 0; c < 4; ++c)
          largest = std::max(largest, std::abs(p[c] * p[3] / 255 - q[c] * q[3] / 255));
        changed += largest > 32;
      }
    // With nothing shown in either cell the share is 0, which fails the animation test instead of
    // dividing by zero.
    return shown > 0 ? static_cast<double>(changed) / shown : 0;
  }

 private:
  explicit Image(std::unique_ptr<SDL_Surface, SurfaceFree> surface) : surface_(std::move(surface)) {}
  std::unique_ptr<SDL_Surface, SurfaceFree> surface_;
};

TEST(AssetTable, NamesEveryFileOnce) {
  // One set serves pictures and sounds, so a name may not be used once in each table either.
  std::set<std::string_view> names;
  for (const PictureSpec& picture : kPictures) EXPECT_TRUE(names.insert(picture.file).second) << picture.file;
  for (const SoundSpec& sound : kSounds) EXPECT_TRUE(names.insert(sound.file).second) << sound.file;
}

TEST(AssetTable, EveryCellLiesInsideItsPicture) {
  for (const PictureSpec& picture : kPictures)
    for (const CellRun& run : picture.runs)
      for (const Cell& cell : run.cells) {
        // A cell may touch the right and bottom edges, but an empty one is refused.
        EXPECT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.w > 0 && cell.h > 0 &&
                    cell.x + cell.w <= picture.width && cell.y + cell.h <= picture.height)
            << picture.file << " " << run.name << " (" << cell.x << ", " << cell.y << ", " << cell.w << ", "
            << cell.h << ")";
      }
}

class PictureFile : public testing::TestWithParam<PictureSpec> {
 protected:
  // IMG_Init() returns the formats that are ready as bits, so the PNG bit is picked out of the
  // result.
  static void SetUpTestSuite() { ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError(); }
  static void TearDownTestSuite() { IMG_Quit(); }
};

TEST_P(PictureFile, HasItsSizeAndAnHdTwinOfTwiceThePixels) {
  const PictureSpec& picture = GetParam();
  auto plain = Image::Load(ResourcePath(picture.file));
  ASSERT_NE(plain, nullptr) << picture.file << ": " << IMG_GetError();
  EXPECT_EQ(plain->width(), picture.width);
  EXPECT_EQ(plain->height(), picture.height);
  auto hd = Image::Load(ResourcePath(HdFile(picture.file)));
  ASSERT_NE(hd, nullptr) << HdFile(picture.file) << ": " << IMG_GetError();
  EXPECT_EQ(hd->width(), 2 * picture.width);
  EXPECT_EQ(hd->height(), 2 * picture.height);
}

TEST_P(PictureFile, KeepsTheBlankCornerClearWhenItsCellsUseIt) {
  const PictureSpec& picture = GetParam();
  if (!KeepsBlankCorner(picture)) return;
  auto plain = Image::Load(ResourcePath(picture.file));
  auto hd = Image::Load(ResourcePath(HdFile(picture.file)));
  ASSERT_TRUE(plain && hd);
  // Alpha must be exactly 0 here, stricter than the visibility limit of 24. The one corner pixel
  // corresponds to a block of 2 x 2 in the "-hd" file.
  EXPECT_EQ(plain->Alpha(0, 0), 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(hd->Alpha(x, y), 0) << "hd pixel " << x << ", " << y;
}

TEST_P(PictureFile, EveryShownCellShowsSomething) {
  const PictureSpec& picture = GetParam();
  for (const std::string& file : {std::string(picture.file), HdFile(picture.file)}) {
    auto image = Image::Load(ResourcePath(file));
    ASSERT_NE(image, nullptr) << file;
    // 1 for the plain file and 2 for its twin. Cells are given in plain pixels, so {10, 20, 30,
    // 40} is read at {20, 40, 60, 80} in the twin.
    int scale = image->width() / picture.width;
    // A picture without cell runs is shown whole and must be over a fifth visible. Single cells
    // get a far lower bar: in one of 20 x 20, three visible pixels of 400 are enough.
    if (picture.runs.empty()) {
      EXPECT_GT(image->VisibleShare(Cell{0, 0, image->width(), image->height()}), 0.2) << picture.file;
      continue;
    }
    for (const CellRun& run : picture.runs) {
      if (run.use == RunUse::kHidden) continue;
      for (const Cell& cell : run.cells) {
        if (cell == kBlankCell) continue;
        Cell pixels{cell.x * scale, cell.y * scale, cell.w * scale, cell.h * scale};
        EXPECT_GT(image->VisibleShare(pixels), 0.005)
            << picture.file << " x" << scale << " " << run.name << " cell at " << cell.x << ", " << cell.y;
      }
    }
  }
}

TEST_P(PictureFile, NeighbouringFramesOfAnAnimationDiffer) {
  const PictureSpec& picture = GetParam();
  auto image = Image::Load(ResourcePath(picture.file));
  ASSERT_NE(image, nullptr);
  for (const CellRun& run : picture.runs) {
    if (run.use != RunUse::kAnimation) continue;
    for (std::size_t i = 1; i < run.cells.size(); ++i) {
      const Cell& a = run.cells[i - 1];
      const Cell& b = run.cells[i];
      // Equal neighbours are a frame held longer, and a blank cell is a step that shows nothing;
      // neither has to differ by pixels.
      if (a == b || a == kBlankCell || b == kBlankCell) continue;
      EXPECT_GT(image->ChangedShare(a, b), 0.1)
          << picture.file << " " << run.name << " frames " << i - 1 << " and " << i;
    }
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "bg.png" becomes
// "bg_png". Names must stay unique, so two files may not differ in punctuation alone.
std::string TestName(const testing::TestParamInfo<PictureSpec>& info) {
  std::string name(info.param.file);
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureFile, testing::ValuesIn(kPictures), TestName);

TEST(WhiteDot, IsOneOpaqueWhitePoint) {
  auto dot = Image::Load(ResourcePath("dot_white.png"));
  ASSERT_NE(dot, nullptr);
  ASSERT_EQ(dot->width(), 1);
  const uint8_t* p = dot->At(0, 0);
  // The AND is 255 only if all four bytes are; a single 254 makes it 254.
  EXPECT_EQ(p[0] & p[1] & p[2] & p[3], 255);
}

}  // namespace
}  // namespace pelmira::assetgen
