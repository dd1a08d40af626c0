#!/usr/bin/env python3
"""Writes a synthetic Visual Basic 4 project of about the given number of source lines.

The project looks like a real one: forms with controls and control arrays, standard
modules with globals, constants, Declares and procedures calling across modules,
classes with property procedures, comments and strings. Names stay well under the
table limits even at 300 000 lines.

With --vb6 it writes a Visual Basic 6 project instead, shaped like the largest public
one tried (about 425 000 lines in 590 files at that size): "VERSION 5.00" forms with
nested controls and property blocks, classes with events, enums, an interface and
Friend and property procedures, user controls, and modules with continued headers,
Declares and AddressOf callbacks.

usage: generate_project.py OUT_DIR LINES [--vb6]
"""
import os
import random
import sys

CRLF = "\r\n"


def procedure_shape(p, n_procs, n_modules, rnd):
    """A module procedure's callee in a random module, its kind and its return type."""
    callee = f"Mod{rnd.randrange(n_modules)}_Proc{rnd.randrange(n_procs)}"
    kind = "Function" if p % 3 == 0 else "Sub"
    return callee, kind, " As Long" if kind == "Function" else ""


def module_text(name, index, n_procs, n_modules, rnd):
    out = [f'Attribute VB_Name = "{name}"', "Option Explicit", ""]
    out.append(f"' {name}: shared helpers of the synthetic project")
    for g in range(6):
        out.append(f"Public g{name}Count{g} As Long")
    out.append(f"Private m{name}Buffer(1 To 100) As String")
    out.append(f"Public Const {name.upper()}_LIMIT = {100 + index}")
    out.append(f"Private Const {name.upper()}_TITLE = \"Module {name}\"")
    if index % 5 == 0:
        out.append(f'Declare Function GetTickCount{index} Lib "KERNEL" Alias "GetTickCount" () As Long')
    out.append("")
    for p in range(n_procs):
        callee, kind, ret = procedure_shape(p, n_procs, n_modules, rnd)
        out.append(f"' Computes step {p} of {name}.")
        out.append(f"' Called from other modules as well.")
        out.append(f"Public {kind} {name}_Proc{p}(ByVal nCount As Long, sText As String){ret}")
        out.append("    Dim i As Integer, total As Long")
        out.append("    Dim sLine As String")
        if p % 4 == 0:
            out.append("    Static nCalls As Integer")
            out.append("    nCalls = nCalls + 1")
        out.append(f"    For i = 1 To nCount")
        out.append(f"        If i Mod 7 = 0 Then")
        out.append("            total = total + Len(sText) * i")
        out.append(f"        ElseIf i > {name.upper()}_LIMIT Then")
        out.append("            Exit For")
        out.append("        End If")
        out.append("    Next i")
        out.append(f"    sLine = \"Result of {name}: \" & CStr(total) ' show it")
        out.append(f"    g{name}Count{p % 6} = g{name}Count{p % 6} + total")
        out.append(f"    m{name}Buffer((i Mod 100) + 1) = sLine")
        out.append(f"    If Len(sLine) > {name.upper()}_LIMIT Then sLine = Left$(sLine, 10)")
        out.append("    With Screen")
        out.append("        .MousePointer = 0")
        out.append("    End With")
        out.append(f"    Debug.Print {name.upper()}_TITLE; sLine")
        out.append("    ' Keep the buffer short; callers rely on its length.")
        out.append("    If total > 0 And nCount > 0 Then")
        out.append(f"        sText = sText & \"; \" & {name.upper()}_TITLE")
        out.append("    Else")
        out.append("        sText = UCase$(sText)")
        out.append("    End If")
        out.append(f"    g{name}Count{(p + 1) % 6} = g{name}Count{(p + 1) % 6} - 1")
        out.append(f"    sText = sText & m{name}Buffer(1)")
        out.append("    Select Case total")
        out.append("    Case 0")
        out.append(f"        Call {callee}(1, sLine)" if not callee.endswith(f"_Proc{p}") else "        total = 1")
        out.append("    Case Is > 1000")
        out.append("        Do While total > 1000")
        out.append("            total = total \\ 2")
        out.append("        Loop")
        out.append("    Case Else")
        out.append("        total = -1")
        out.append("        While total < 0")
        out.append("            total = total + nCount")
        out.append("        Wend")
        out.append("    End Select")
        if kind == "Function":
            out.append(f"    {name}_Proc{p} = total")
        out.append(f"End {kind}")
        out.append("")
    return out


def form_text(name, index, n_procs, n_modules, rnd):
    out = ["VERSION 4.00", f"Begin VB.Form {name}", f'   Caption         =   "Form {index}"',
           "   ClientHeight    =   4000", "   ClientWidth     =   6000"]
    for c in range(4):
        out += [f"   Begin VB.TextBox txtField", f"      Height          =   300",
                f"      Index           =   {c}", f"      Left            =   {120 + c * 100}",
                "      TabIndex        =   0", "      Width           =   1200", "   End"]
    out += ["   Begin VB.CommandButton cmdOK", '      Caption         =   "OK"', "   End",
            "   Begin VB.ListBox lstItems", "      Height          =   1200", "   End",
            "End", f'Attribute VB_Name = "{name}"', "Attribute VB_Creatable = False",
            "Option Explicit", "", f"Private mItem As New Item0", "Private mDirty As Boolean", ""]
    out += ["Private Sub Form_Load()", "    Dim i As Integer", "    lstItems.Clear",
            "    For i = 0 To 3", '        txtField(i).Text = ""', "    Next i", "End Sub", ""]
    out += ["Private Sub cmdOK_Click()", f"    Call Mod{rnd.randrange(n_modules)}_Proc0(4, txtField(0).Text)",
            "    mDirty = False", "    Unload Me", "End Sub", ""]
    out += ["Private Sub txtField_Change(Index As Integer)", "    mDirty = True", "End Sub", ""]
    for p in range(n_procs):
        out += [f"Private Sub Refresh{p}()", "    Dim n As Long", f"    n = mItem.Amount + {p}",
                "    If n > 10 Then", f'        lstItems.AddItem "Line {p}: " & CStr(n)',
                "    ElseIf n < 0 Then", "        lstItems.Clear", "    Else",
                '        txtField(0).Text = "Empty"', "    End If", "    mDirty = True",
                "    cmdOK.Enabled = mDirty", "End Sub", ""]
    return out


def class_text(name):
    return ["VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END",
            f'Attribute VB_Name = "{name}"', "Attribute VB_Creatable = True", "Option Explicit", "",
            "Private mAmount As Long", "Private mName As String", "",
            "Public Property Get Amount() As Long", "    Amount = mAmount", "End Property", "",
            "Public Property Let Amount(ByVal vNew As Long)", "    If vNew < 0 Then vNew = 0",
            "    mAmount = vNew", "End Property", "",
            "Public Property Get ItemName() As String", "    ItemName = mName", "End Property", "",
            "Public Property Let ItemName(ByVal sNew As String)", "    mName = Trim$(sNew)",
            "End Property", ""]


def vb6_module_text(name, index, n_procs, n_modules, rnd):
    out = [f'Attribute VB_Name = "{name}"', "Option Explicit", ""]
    out.append(f"Public g{name}Total As Long")
    out.append(f"Public Const {name.upper()}_LIMIT As Long = {100 + index}")
    out.append(f"Private Declare Function GetTickCount{index} Lib \"kernel32\" _")
    out.append("    Alias \"GetTickCount\" () As Long")
    out.append("")
    if index == 0:
        out += ["Public Sub Main()", f"    frmForm0.Show", f"    Call Mod1_Proc0(1, \"start\")", "End Sub", ""]
    for p in range(n_procs):
        callee, kind, ret = procedure_shape(p, n_procs, n_modules, rnd)
        out.append(f"' Step {p} of {name}.")
        out.append(f"Public {kind} {name}_Proc{p}(ByVal nCount As Long, _")
        out.append(f"                              sText As String){ret}")
        out.append("    Dim i As Long, total As Long")
        out.append("    For i = 1 To nCount")
        out.append(f"        If i Mod 7 = 0 Then total = total + Len(sText) * i")
        out.append("    Next i")
        out.append(f"    g{name}Total = g{name}Total + total")
        out.append("#If DEBUG_BUILD Then")
        out.append(f"    Debug.Print \"{name}\"; total")
        out.append("#End If")
        if p % 5 == 0:
            out.append(f"    SetCallback AddressOf {name}_Callback{p}")
        out.append("    Select Case total")
        out.append("    Case 0")
        out.append(f"        Call {callee}(1, sText)" if not callee.endswith(f"_Proc{p}") else "        total = 1")
        out.append("    Case Else")
        out.append("        total = -1")
        out.append("    End Select")
        if kind == "Function":
            out.append(f"    {name}_Proc{p} = total")
        out.append(f"End {kind}")
        out.append("")
        if p % 5 == 0:
            out += [f"Public Sub {name}_Callback{p}(ByVal hWnd As Long)", f"    g{name}Total = hWnd", "End Sub", ""]
    if index == 0:
        out += ["Public Sub SetCallback(ByVal fn As Long)", "    gMod0Total = fn", "End Sub", ""]
    return out


def vb6_form_text(name, index, n_procs, n_modules, n_classes, rnd):
    font = ["      BeginProperty Font", '         Name            =   "MS Sans Serif"',
            "         Size            =   8.25", "         Charset         =   0", "      EndProperty"]
    out = ["VERSION 5.00", 'Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"',
           f"Begin VB.Form {name}", f'   Caption         =   "Form {index}"',
           "   ClientHeight    =   4000", "   ClientWidth     =   6000"]
    out += ["   BeginProperty Font", '      Name            =   "Tahoma"', "      Size            =   8.25",
            "   EndProperty", "   Begin VB.Frame fraMain", '      Caption         =   "Main"']
    for c in range(6):
        out += ["      Begin VB.TextBox txtField", "         Height          =   300",
                f"         Index           =   {c}", f"         Left            =   {120 + c * 100}"]
        out += ["   " + line for line in font] + ["      End"]
    out += ["      Begin VB.Frame fraInner", "         Begin VB.CommandButton cmdOK",
            '            Caption         =   "OK"', "         End", "      End", "   End",
            "   Begin MSComctlLib.ListView lvItems", "      Height          =   1200",
            "      BeginProperty ColumnHeaders {BDD1F052-858B-11D1-B16A-00C0F0283628}",
            "         NumItems        =   1", "         BeginProperty ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628}",
            '            Text            =   "Name"', "         EndProperty", "      EndProperty", "   End",
            "End", f'Attribute VB_Name = "{name}"', "Attribute VB_GlobalNameSpace = False",
            "Attribute VB_Creatable = False", "Attribute VB_PredeclaredId = True", "Attribute VB_Exposed = False",
            "Option Explicit", "", f"Private WithEvents mWidget As CWidget{index % n_classes}",
            "Private mDirty As Boolean", ""]
    out += ["Private Sub Form_Load()", "    Dim i As Integer", f"    Set mWidget = New CWidget{index % n_classes}",
            "    For i = 0 To 5", '        txtField(i).Text = ""', "    Next i", "End Sub", ""]
    out += ["Private Sub cmdOK_Click()", f"    Call Mod{rnd.randrange(n_modules)}_Proc0(4, txtField(0).Text)",
            "    mDirty = False", "    Unload Me", "End Sub", ""]
    out += ["Private Sub txtField_Change(Index As Integer)", "    mDirty = True", "End Sub", ""]
    out += ["Private Sub mWidget_Changed(ByVal Value As Long)", "    mDirty = Value <> 0", "End Sub", ""]
    for p in range(n_procs):
        out += [f"Private Sub Refresh{p}(ByVal nRow As Long, _", "                     ByVal sKey As String)",
                "    Dim n As Long", f"    n = mWidget.Amount + {p}",
                "    If n > 10 Then", f'        lvItems.ListItems.Add , sKey, "Line {p}: " & CStr(n)',
                "    ElseIf n < 0 Then", "        lvItems.ListItems.Clear", "    Else",
                '        txtField(0).Text = "Empty"', "    End If", "    mDirty = True",
                "    cmdOK.Enabled = mDirty", "End Sub", ""]
    return out


def vb6_class_text(name, index, n_procs):
    out = ["VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "  Persistable = 0  'NotPersistable",
           "  DataBindingBehavior = 0  'vbNone", "  DataSourceBehavior  = 0  'vbNone",
           "  MTSTransactionMode  = 0  'NotAnMTSObject", "END", f'Attribute VB_Name = "{name}"',
           "Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = True",
           "Attribute VB_PredeclaredId = False", "Attribute VB_Exposed = False", "Option Explicit", ""]
    if index > 0:
        out += ["Implements CWidget0", ""]
    out += ["Public Event Changed(ByVal Value As Long)", f"Public Enum e{name}State",
            f"    es{name}Idle = 0", f"    es{name}Busy", "End Enum", "",
            "Private mAmount As Long", f"Private mState As e{name}State", "",
            "Public Property Get Amount() As Long", "Attribute Amount.VB_UserMemId = 0",
            "    Amount = mAmount", "End Property", "",
            "Public Property Let Amount(ByVal vNew As Long)", "    If vNew < 0 Then vNew = 0",
            "    mAmount = vNew", "    RaiseEvent Changed(vNew)", "End Property", "",
            "Friend Sub Reset()", f"    mState = es{name}Idle", "    mAmount = 0", "End Sub", ""]
    if index > 0:
        out += ["Private Property Get CWidget0_Amount() As Long", "    CWidget0_Amount = mAmount", "End Property", "",
                "Private Property Let CWidget0_Amount(ByVal vNew As Long)", "    Amount = vNew", "End Property", "",
                "Private Sub CWidget0_Reset()", "    Reset", "End Sub", ""]
    for p in range(n_procs):
        out += [f"Friend Function Work{p}(ByVal nStep As Long, _", "                       ByVal sTag As String) As Long",
                "    Dim i As Long", "    For i = 1 To nStep", f"        If i Mod {p + 2} = 0 Then mAmount = mAmount + i",
                "    Next i", f"    mState = es{name}Busy", f"    Work{p} = mAmount", "End Function", ""]
    return out


def vb6_user_control_text(name, n_procs):
    out = ["VERSION 5.00", f"Begin VB.UserControl {name}", "   ClientHeight    =   1000",
           "   ClientWidth     =   3000", "   BeginProperty Font", '      Name            =   "Tahoma"',
           "   EndProperty", "   Begin VB.PictureBox picFace", "      Height          =   900",
           "      Begin VB.Label lblValue", '         Caption         =   "0"', "      End", "   End", "End",
           f'Attribute VB_Name = "{name}"', "Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = True",
           "Attribute VB_PredeclaredId = False", "Attribute VB_Exposed = True", "Option Explicit", "",
           "Private mValue As Long", "Public Event Click()", "",
           "Private Sub UserControl_Initialize()", "    mValue = 0", "End Sub", "",
           "Private Sub UserControl_Paint()", "    lblValue.Caption = CStr(mValue)", "End Sub", "",
           "Private Sub picFace_Click()", "    RaiseEvent Click", "End Sub", "",
           "Public Property Get Value() As Long", "    Value = mValue", "End Property", "",
           "Public Property Let Value(ByVal vNew As Long)", "    mValue = vNew", "    PropertyChanged \"Value\"",
           "    UserControl_Paint", "End Property", ""]
    for p in range(n_procs):
        out += [f"Private Sub Draw{p}(ByVal x As Single, _", "                  ByVal y As Single)",
                "    If x > y Then", f"        picFace.Line (x, y)-(x + {p}, y + {p})", "    Else",
                "        picFace.Cls", "    End If", "End Sub", ""]
    return out


def main_vb6(out_dir, lines, rnd):
    # 590 files at 425 000 lines: 200 forms, 250 classes, 40 user controls, 100 modules.
    scale = lines / 425000
    n_forms = max(1, round(200 * scale))
    n_classes = max(2, round(250 * scale))
    n_controls = max(1, round(40 * scale))
    n_modules = max(2, round(100 * scale))
    # Lines per file at these procedure counts: form ~110 + 15 p, class ~55 + 10 p,
    # control ~45 + 9 p, module ~25 p; about 425 000 in all at full size.
    form_procs, class_procs, control_procs, module_procs = 55, 43, 40, 48
    vbp = ["Type=Exe"]
    for f in range(n_forms):
        name = f"frmForm{f}"
        write(os.path.join(out_dir, f"{name}.frm"), vb6_form_text(name, f, form_procs, n_modules, n_classes, rnd))
        vbp.append(f"Form={name}.frm")
    for m in range(n_modules):
        name = f"Mod{m}"
        write(os.path.join(out_dir, f"{name}.bas"), vb6_module_text(name, m, module_procs, n_modules, rnd))
        vbp.append(f"Module={name}; {name}.bas")
    for c in range(n_classes):
        name = f"CWidget{c}"
        write(os.path.join(out_dir, f"{name}.cls"), vb6_class_text(name, c, class_procs))
        vbp.append(f"Class={name}; {name}.cls")
    for u in range(n_controls):
        name = f"ctlGauge{u}"
        write(os.path.join(out_dir, f"{name}.ctl"), vb6_user_control_text(name, control_procs))
        vbp.append(f"UserControl={name}.ctl")
    vbp += ["Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\..\\Windows\\System32\\stdole2.tlb#OLE Automation",
            'Startup="Sub Main"', 'Name="Synthetic"', 'Title="Synthetic"', "MajorVer=1", "MinorVer=0", "RevisionVer=0"]
    write(os.path.join(out_dir, "SYNTH.VBP"), vbp)


def main():
    out_dir, lines = sys.argv[1], int(sys.argv[2])
    rnd = random.Random(lines)
    os.makedirs(out_dir, exist_ok=True)
    if "--vb6" in sys.argv[3:]:
        main_vb6(out_dir, lines, rnd)
        return
    procs_per_module = 12
    module_lines = procs_per_module * 50
    n_modules = max(2, int(lines * 0.8) // module_lines)
    n_forms = max(1, int(lines * 0.15) // 110)
    n_classes = max(1, int(lines * 0.05) // 26)
    vbp = []
    for f in range(n_forms):
        name = f"frmForm{f}"
        write(os.path.join(out_dir, f"{name}.frm"), form_text(name, f, 6, n_modules, rnd))
        vbp.append(f"Form={name}.frm")
    for m in range(n_modules):
        name = f"Mod{m}"
        write(os.path.join(out_dir, f"{name}.bas"), module_text(name, m, procs_per_module, n_modules, rnd))
        vbp.append(f"Module={name}; {name}.bas")
    for c in range(n_classes):
        name = f"Item{c}"
        write(os.path.join(out_dir, f"{name}.cls"), class_text(name))
        vbp.append(f"Class={name}; {name}.cls")
    vbp += ['Title="Synthetic"', "Startup=\"frmForm0\"", "MajorVer=1", "MinorVer=0", "RevisionVer=0"]
    write(os.path.join(out_dir, "SYNTH.VBP"), vbp)


def write(path, lines):
    with open(path, "w", newline="", encoding="cp1252") as f:
        f.write(CRLF.join(lines) + CRLF)


if __name__ == "__main__":
    main()
