// Where the advertising views sit: system view frames (points from the top-left corner, y down) on
// the 320 x 480 (disp_kbn 0) and 320 x 568 (disp_kbn 1) screens.
#pragma once

#include "platform/shell/view_geometry.h"

namespace pelmira::ad_frames {

// The two banner views: the bottom 50 points of the screen.
ViewRect banner(int disp_kbn);
// Footer icon view i = 0..5 of either row: 70 x 70, 54 points apart from x = -9, reaching 20 points
// below the screen's bottom edge.
ViewRect footerIcon(int i, int disp_h);
// Top menu icon grid view number 1..4 (only the 568 screen has it).
ViewRect topGridIcon(int number);
// Lower menu icon grid view number 5..8.
ViewRect lowerGridIcon(int number, int disp_kbn);

}  // namespace pelmira::ad_frames
