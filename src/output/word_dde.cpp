/*
 * Asks the word processor over DDE to open a report by its full path and then to activate it by
 * its file name alone.
 */
#include "output/word_dde.h"

#include "model/context.h"
#include "parser/form_text.h"
#include "platform/dde.h"

namespace qm {

bool DdeExecute(DdeClient* dde, const std::string& linkTopic, const std::string& command) {
  if (!dde) return false;
  int error = dde->Execute(linkTopic, command);
  return error == kDdeNoError || error == kDdeTimeout;
}

bool OpenInWord(Context& ctx, const std::string& dosPath) {
  if (!DdeExecute(ctx.svc.dde, kWordTopic, "[FileOpen(\"" + dosPath + "\")]")) return false;
  if (ctx.svc.events) ctx.svc.events->ProcessEvents();
  std::string name(form_text::NameWithExtension(dosPath, ctx.run.codePage));
  // The result is ignored: the open command has already succeeded.
  DdeExecute(ctx.svc.dde, kWordTopic, "[Activate(\"" + name + "\")]");
  return true;
}

}  // namespace qm
