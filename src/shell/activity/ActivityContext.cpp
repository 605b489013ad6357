/*
 * Looks up clips and passes both exits to the shell, finish() with the label current at the call.
 */
#include "shell/activity/ActivityContext.h"

#include "engine/core/Log.h"
#include "shell/scenes/ActivityShell.h"

namespace game {

eng::Clip* ActivityContext::find(std::string_view path) {
  // Without a root, every path counts as missing.
  eng::Clip* c = p_.stage.hasRoot() ? p_.stage.find(path) : nullptr;
  if (!c) eng::logLine("Missing clip " + std::string(path));
  return c;
}

void ActivityContext::finish() { p_.shell.finish(label()); }

void ActivityContext::leaveByMenu() { p_.shell.leaveByMenu(); }

}  // namespace game
