#!/usr/bin/env python3
"""Writes a synthetic Visual Basic 4 project of about the given number of source lines.

The project looks like a real one: forms with controls and control arrays, standard
modules with globals, constants, Declares and procedures calling across modules,
classes with property procedures, comments and strings. Names stay well under the
table limits even at 300 000 lines.

usage: generate_project.py OUT_DIR LINES
"""
import os
import random
import sys

CRLF = "\r\n"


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
        other = f"Mod{rnd.randrange(n_modules)}"
        callee = f"{other}_Proc{rnd.randrange(n_procs)}"
        kind = "Function" if p % 3 == 0 else "Sub"
        ret = " As Long" if kind == "Function" else ""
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


def main():
    out_dir, lines = sys.argv[1], int(sys.argv[2])
    rnd = random.Random(lines)
    os.makedirs(out_dir, exist_ok=True)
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
