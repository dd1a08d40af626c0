VERSION 4.00
Begin VB.Form frmMain 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Inventory"
   ClientHeight    =   4920
   ClientLeft      =   1140
   ClientTop       =   1512
   ClientWidth     =   6900
   BeginProperty Font 
      name            =   "MS Sans Serif"
      charset         =   0
      weight          =   700
      size            =   8.25
      underline       =   0   'False
      italic          =   0   'False
      strikethrough   =   0   'False
   EndProperty
   Height          =   5640
   Icon            =   "frmMain.frx":0000
   Left            =   1080
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   4920
   ScaleWidth      =   6900
   Top             =   1152
   Width           =   7020
   Begin MSComDlg.CommonDialog dlgFile 
      Left            =   6240
      Top             =   4320
      _Version        =   65536
      _ExtentX        =   847
      _ExtentY        =   847
      _StockProps     =   0
      DefaultExt      =   "inv"
      Filter          =   "Inventory files (*.inv)|*.inv|All files (*.*)|*.*"
   End
   Begin VB.Frame fraDetails 
      Caption         =   "Item"
      Height          =   2415
      Left            =   120
      TabIndex        =   4
      Top             =   2400
      Width           =   5175
      Begin VB.TextBox txtField 
         Height          =   288
         Index           =   3
         Left            =   1560
         TabIndex        =   12
         Top             =   1920
         Width           =   1335
      End
      Begin VB.TextBox txtField 
         Height          =   288
         Index           =   2
         Left            =   1560
         TabIndex        =   10
         Top             =   1440
         Width           =   1335
      End
      Begin VB.TextBox txtField 
         Height          =   288
         Index           =   1
         Left            =   1560
         TabIndex        =   8
         Top             =   840
         Width           =   3375
      End
      Begin VB.TextBox txtField 
         Height          =   288
         Index           =   0
         Left            =   1560
         MaxLength       =   12
         TabIndex        =   6
         Top             =   360
         Width           =   1335
      End
      Begin VB.Label lblField 
         Caption         =   "Unit &price:"
         Height          =   255
         Index           =   3
         Left            =   120
         TabIndex        =   11
         Top             =   1950
         Width           =   1335
      End
      Begin VB.Label lblField 
         Caption         =   "&Quantity:"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   9
         Top             =   1470
         Width           =   1335
      End
      Begin VB.Label lblField 
         Caption         =   "&Description:"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   7
         Top             =   870
         Width           =   1335
      End
      Begin VB.Label lblField 
         Caption         =   "&Code:"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   5
         Top             =   390
         Width           =   1335
      End
   End
   Begin VB.CommandButton cmdRemove 
      Caption         =   "&Remove"
      Enabled         =   0   'False
      Height          =   375
      Left            =   5520
      TabIndex        =   2
      Top             =   720
      Width           =   1215
   End
   Begin VB.CommandButton cmdSave 
      Caption         =   "&Save"
      Height          =   375
      Left            =   5520
      TabIndex        =   3
      Top             =   2520
      Width           =   1215
   End
   Begin VB.CommandButton cmdAdd 
      Caption         =   "&Add"
      Default         =   -1  'True
      Height          =   375
      Left            =   5520
      TabIndex        =   1
      Top             =   240
      Width           =   1215
   End
   Begin VB.ListBox lstItems 
      Height          =   1815
      Left            =   120
      Sorted          =   -1  'True
      TabIndex        =   0
      Top             =   240
      Width           =   5175
   End
   Begin VB.Label lblTotal 
      Alignment       =   1  'Right Justify
      Caption         =   "Total: 0.00"
      Height          =   255
      Left            =   2880
      TabIndex        =   13
      Top             =   2100
      Width           =   2415
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileOpen 
         Caption         =   "&Open..."
         Shortcut        =   ^O
      End
      Begin VB.Menu mnuFileSave 
         Caption         =   "&Save"
         Shortcut        =   ^S
      End
      Begin VB.Menu mnuFileSep 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuHelp 
      Caption         =   "&Help"
      Begin VB.Menu mnuHelpAbout 
         Caption         =   "&About Inventory..."
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit

' Field indexes of the txtField and lblField arrays.
Private Const FIELD_CODE = 0
Private Const FIELD_DESCRIPTION = 1
Private Const FIELD_QUANTITY = 2
Private Const FIELD_PRICE = 3

Private mDirty As Boolean

Private Sub Form_Load()
    DataFile = ReadSetting("DataFile", App.Path & "\STOCK.INV")
    If LoadItems(DataFile) < 0 Then
        MsgBox "Cannot read " & DataFile & ". Starting with an empty list.", vbExclamation
    End If
    RefreshList
    mDirty = False
End Sub

Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    Dim Answer As Integer

    If mDirty Then
        Answer = MsgBox("Save the changes to " & DataFile & "?", vbYesNoCancel + vbQuestion)
        Select Case Answer
        Case vbYes
            If SaveItems(DataFile) = False Then Cancel = True
        Case vbCancel
            Cancel = True
        End Select
    End If
    If Not Cancel Then WriteSetting "DataFile", DataFile
End Sub

Private Sub RefreshList()
    Dim It As Item

    lstItems.Clear
    For Each It In Items
        lstItems.AddItem It.Code & Chr$(9) & It.Description
    Next It
    lblTotal.Caption = "Total: " & Format$(TotalValue(), "#,##0.00")
    cmdRemove.Enabled = (lstItems.ListCount > 0)
End Sub

Private Function SelectedCode() As String
    Dim Row As String

    If lstItems.ListIndex < 0 Then Exit Function
    Row = lstItems.List(lstItems.ListIndex)
    SelectedCode = Left$(Row, InStr(Row, Chr$(9)) - 1)
End Function

Private Sub ShowItem(It As Item)
    txtField(FIELD_CODE).Text = It.Code
    txtField(FIELD_DESCRIPTION).Text = It.Description
    txtField(FIELD_QUANTITY).Text = CStr(It.Quantity)
    txtField(FIELD_PRICE).Text = Format$(It.UnitPrice, "0.00")
End Sub

Private Sub cmdAdd_Click()
    Dim It As Item

    If Len(Trim$(txtField(FIELD_CODE).Text)) = 0 Then
        MsgBox "Please enter a code.", vbExclamation
        txtField(FIELD_CODE).SetFocus
        Exit Sub
    End If
    Set It = FindItem(txtField(FIELD_CODE).Text)
    If It Is Nothing Then
        Set It = New Item
        It.Code = txtField(FIELD_CODE).Text
        Items.Add It, It.Code
    End If
    It.Description = txtField(FIELD_DESCRIPTION).Text
    It.Quantity = Val(txtField(FIELD_QUANTITY).Text)
    It.UnitPrice = CCur(Val(txtField(FIELD_PRICE).Text))
    mDirty = True
    RefreshList
End Sub

Private Sub cmdRemove_Click()
    Dim Code As String

    Code = SelectedCode()
    If Code = "" Then Exit Sub
    If MsgBox("Remove " & Code & "?", vbYesNo + vbQuestion) = vbYes Then
        Items.Remove Code
        mDirty = True
        RefreshList
    End If
End Sub

Private Sub cmdSave_Click()
    If SaveItems(DataFile) Then mDirty = False
End Sub

Private Sub lstItems_Click()
    Dim It As Item

    Set It = FindItem(SelectedCode())
    If Not It Is Nothing Then ShowItem It
End Sub

Private Sub txtField_GotFocus(Index As Integer)
    txtField(Index).SelStart = 0
    txtField(Index).SelLength = Len(txtField(Index).Text)
End Sub

Private Sub txtField_KeyPress(Index As Integer, KeyAscii As Integer)
    ' Quantity and price take digits only.
    If Index >= FIELD_QUANTITY Then
        If KeyAscii >= 32 And InStr("0123456789.", Chr$(KeyAscii)) = 0 Then
            KeyAscii = 0
            Beep
        End If
    End If
End Sub

Private Sub mnuFileOpen_Click()
    On Error GoTo Cancelled
    dlgFile.CancelError = True
    dlgFile.FileName = DataFile
    dlgFile.ShowOpen
    DataFile = dlgFile.FileName
    If LoadItems(DataFile) < 0 Then MsgBox "Cannot read " & DataFile, vbExclamation
    mDirty = False
    RefreshList
Cancelled:
End Sub

Private Sub mnuFileSave_Click()
    cmdSave_Click
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub

Private Sub mnuHelpAbout_Click()
    frmAbout.Show vbModal, Me
End Sub
