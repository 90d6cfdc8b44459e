// The screen metrics the battle layout uses, read from AppController: the full width and height
// and their halves, halved as integers (160, and 240 or 284). Points; main thread only.
#pragma once

#include <string>

#include "app/app_controller.h"

namespace pelmira {

struct ScreenMetrics {
  float width = 0.0f;
  float height = 0.0f;
  float cx = 0.0f;     // disp_w / 2
  float halfH = 0.0f;  // disp_h / 2
  bool tall = false;   // the 320 x 568 screen

  static ScreenMetrics current() {
    const AppController& app = AppController::shared();
    return {static_cast<float>(app.disp_w()), static_cast<float>(app.disp_h()),
            static_cast<float>(app.disp_w() / 2), static_cast<float>(app.disp_h() / 2), app.disp_kbn() == 1};
  }
};

// The node name of entry i of an array field: "menu_bg[6]".
inline std::string fieldName(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

}  // namespace pelmira
