#include "symbols/declaration_text.h"

#include "platform/ansi_text.h"

namespace qm {

std::string IdentDeclText(const Context& ctx, const IdentRecord& ident) {
  bool newScopeWords = ctx.project.VbVersion >= 4;
  const char* publicWord = newScopeWords ? "Public " : "Global ";
  const char* privateWord = "Private ";
  const char* privateConst = newScopeWords ? "Private Const " : "Const ";

  std::string text;
  // An event is public whether or not its line says so (the language allows no other
  // scope); the scope word is shown as a variable's is, the parameters as a
  // procedure's header shows them.
  if (ident.Kind == kEventIdent) {
    text = "Public Event ";
    text += TrimBlanks(ident.Name);
    text += TrimBlanks(ident.Bounds);
    return text;
  }
  if (ident.Kind == kEnumMemberIdent) {
    // As a member is written where it is used: Enum.Member, and its value when given.
    text = ident.IsGlobal ? "Public " : "Private ";
    text += TrimBlanks(ident.TypeName);
    text += '.';
    text += TrimBlanks(ident.Name);
    if (!TrimBlanks(ident.Bounds).empty()) {
      text += " = ";
      text += TrimBlanks(ident.Bounds);
    }
    return text;
  }
  if (ident.ParamKind == kByRefParameter) {
    text = "Parameter ByRef ";
  } else if (ident.ParamKind == kByValParameter) {
    text = "Parameter ByVal ";
  } else if (ident.IsConst) {
    text = ident.IsGlobal ? std::string(publicWord) + "Const " : privateConst;
  } else {
    text = ident.IsGlobal ? publicWord : privateWord;
  }

  text += TrimBlanks(ident.Name);
  if (ident.IsConst) {
    text += " = ";
    text += TrimBlanks(ident.Bounds);
    return text;
  }
  text += TrimBlanks(ident.Bounds);
  std::string_view type = TrimBlanks(ident.TypeName);
  if (!type.empty()) {
    text += " As ";
    text += type;
  }
  return text;
}

std::string ProcKindText(const Context& ctx, int procIndex) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return {};
  const ProcRecord& proc = ctx.procs[procIndex];
  std::string text = proc.IsFriend ? "Friend" : proc.IsPublic ? "Public" : "Private";
  switch (proc.PropertyKind) {
    case kPropertyGet: return text + " Property Get";
    case kPropertyLet: return text + " Property Let";
    case kPropertySet: return text + " Property Set";
    default: return text + (proc.IsFunction ? " Function" : " Sub");
  }
}

}  // namespace qm
