/*
 * Translates lifecycle events to and from their text names by searching one shared table, so both
 * directions agree. Names must match exactly, case included; an unknown one gives an empty
 * optional.
 */
#include "platform/shell/application_delegate.h"

#include <array>
#include <utility>

namespace pelmira {
namespace {

// The array size has to equal the number of rows: a spare slot would hold a null name, which the
// text comparison cannot take.
constexpr std::array<std::pair<LifecycleEvent, const char*>, 7> kNames = {{
    {LifecycleEvent::ResignActive, "resign"},
    {LifecycleEvent::BecomeActive, "active"},
    {LifecycleEvent::EnterBackground, "background"},
    {LifecycleEvent::EnterForeground, "foreground"},
    {LifecycleEvent::Terminate, "terminate"},
    {LifecycleEvent::MemoryWarning, "memory"},
    {LifecycleEvent::SignificantTimeChange, "timechange"},
}};

}  // namespace

std::optional<LifecycleEvent> lifecycleEventFromName(std::string_view name) {
  for (const auto& [event, text] : kNames) {
    if (name == text) return event;
  }
  return std::nullopt;
}

const char* lifecycleEventName(LifecycleEvent event) {
  for (const auto& [e, text] : kNames) {
    if (e == event) return text;
  }
  return "unknown";
}

}  // namespace pelmira
