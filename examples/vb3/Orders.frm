VERSION 2.00
Begin Form frmOrders 
   BackColor       =   &H00C0C0C0&
   Caption         =   "Order Entry"
   ClientHeight    =   5124
   ClientLeft      =   1092
   ClientTop       =   1764
   ClientWidth     =   7368
   Height          =   5832
   Icon            =   ORDERS.FRX:0000
   Left            =   1044
   LinkTopic       =   "Form1"
   ScaleHeight     =   5124
   ScaleWidth      =   7368
   Top             =   1128
   Width           =   7464
   Begin CommonDialog dlgPrint 
      Left            =   6720
      Top             =   4560
   End
   Begin Frame fraShipping 
      BackColor       =   &H00C0C0C0&
      Caption         =   "Shipping"
      Height          =   1335
      Left            =   5040
      TabIndex        =   9
      Top             =   2160
      Width           =   2175
      Begin OptionButton optShipping 
         BackColor       =   &H00C0C0C0&
         Caption         =   "Customer co&llects"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   12
         Top             =   960
         Width           =   1935
      End
      Begin OptionButton optShipping 
         BackColor       =   &H00C0C0C0&
         Caption         =   "C&ourier"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   11
         Top             =   600
         Width           =   1935
      End
      Begin OptionButton optShipping 
         BackColor       =   &H00C0C0C0&
         Caption         =   "&Post"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   10
         Top             =   240
         Value           =   -1  'True
         Width           =   1935
      End
   End
   Begin CommandButton cmdCustomer 
      Caption         =   "C&ustomer..."
      Height          =   375
      Left            =   5040
      TabIndex        =   0
      Top             =   120
      Width           =   2175
   End
   Begin TextBox txtQuantity 
      Height          =   300
      Left            =   3600
      TabIndex        =   4
      Text            =   "1"
      Top             =   1080
      Width           =   735
   End
   Begin TextBox txtArticle 
      Height          =   300
      Left            =   120
      MaxLength       =   8
      TabIndex        =   2
      Top             =   1080
      Width           =   1335
   End
   Begin TextBox txtPrice 
      Height          =   300
      Left            =   1560
      TabIndex        =   3
      Top             =   1080
      Width           =   1935
   End
   Begin CommandButton cmdAddLine 
      Caption         =   "&Add line"
      Default         =   -1  'True
      Height          =   375
      Left            =   5040
      TabIndex        =   5
      Top             =   1020
      Width           =   2175
   End
   Begin CommandButton cmdDeleteLine 
      Caption         =   "&Delete line"
      Height          =   375
      Left            =   5040
      TabIndex        =   6
      Top             =   1560
      Width           =   2175
   End
   Begin ListBox lstLines 
      FontBold        =   0   'False
      FontName        =   "Courier New"
      FontSize        =   8.25
      Height          =   2760
      Left            =   120
      TabIndex        =   7
      Top             =   1560
      Width           =   4695
   End
   Begin CommandButton cmdSave 
      Caption         =   "&Save order"
      Height          =   375
      Left            =   5040
      TabIndex        =   8
      Top             =   3720
      Width           =   2175
   End
   Begin Label lblCustomer 
      BackColor       =   &H00C0C0C0&
      Caption         =   "(no customer)"
      FontBold        =   -1  'True
      Height          =   255
      Left            =   120
      TabIndex        =   1
      Top             =   180
      Width           =   4695
   End
   Begin Label lblTotal 
      Alignment       =   1  'Right Justify
      BackColor       =   &H00C0C0C0&
      Caption         =   "0.00"
      Height          =   255
      Left            =   2880
      TabIndex        =   13
      Top             =   4440
      Width           =   1935
   End
   Begin Label lblHeading 
      BackColor       =   &H00C0C0C0&
      Caption         =   "Article        Price               Qty"
      Height          =   255
      Left            =   120
      TabIndex        =   14
      Top             =   840
      Width           =   4695
   End
   Begin Menu mnuFile 
      Caption         =   "&File"
      Begin Menu mnuFileNew 
         Caption         =   "&New order"
      End
      Begin Menu mnuFilePrint 
         Caption         =   "&Print..."
      End
      Begin Menu mnuFileSep1 
         Caption         =   "-"
      End
      Begin Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
End
Option Explicit

Dim OrderFile As String

Sub ShowLines ()
    Dim i As Integer
    Dim Row As String

    lstLines.Clear
    For i = 1 To LineCount
        Row = Lines(i).ArticleNo & " " & Format$(Lines(i).Quantity, "@@@@") & " " & Lines(i).Description
        lstLines.AddItem Row
    Next i
    lblTotal.Caption = FormatMoney(OrderTotal())
    cmdDeleteLine.Enabled = (LineCount > 0)
End Sub

Sub ClearOrder ()
    LineCount = 0
    CurrentCustomer.CustomerNo = 0
    lblCustomer.Caption = "(no customer)"
    optShipping(SHIP_POST).Value = True
    ShowLines
End Sub

Sub Form_Load ()
    IniFile = "ORDERS.INI"
    OrderFile = App.Path & "\ORDERS.DAT"
    ClearOrder
End Sub

Sub Form_Unload (Cancel As Integer)
    If LineCount > 0 Then
        If MsgBox("Discard the open order?", MB_YESNO + MB_ICONQUESTION) <> IDYES Then Cancel = True
    End If
End Sub

Sub cmdAddLine_Click ()
    Dim Price As Currency

    If Trim$(txtArticle.Text) = "" Then
        MessageBeep MB_ICONEXCLAMATION
        txtArticle.SetFocus
        Exit Sub
    End If
    Price = CCur(Val(txtPrice.Text))
    If AddLine(txtArticle.Text, "", Val(txtQuantity.Text), Price) Then
        txtArticle.Text = ""
        txtPrice.Text = ""
        txtQuantity.Text = "1"
        ShowLines
    End If
    txtArticle.SetFocus
End Sub

Sub cmdDeleteLine_Click ()
    If lstLines.ListIndex >= 0 Then
        DeleteLine lstLines.ListIndex + 1
        ShowLines
    End If
End Sub

Sub cmdCustomer_Click ()
    frmCustomer.Show 1
    If CurrentCustomer.CustomerNo <> 0 Then
        lblCustomer.Caption = CurrentCustomer.CustomerNo & "  " & RTrim$(CurrentCustomer.Name) & ", " & RTrim$(CurrentCustomer.Town)
    End If
End Sub

Sub cmdSave_Click ()
    If CurrentCustomer.CustomerNo = 0 Then
        MsgBox "Please choose a customer first.", MB_ICONEXCLAMATION
        Exit Sub
    End If
    If SaveOrder(OrderFile) Then ClearOrder
End Sub

Sub optShipping_Click (Index As Integer)
    ShippingMethod = Index
    ShowLines
End Sub

Sub lstLines_DblClick ()
    cmdDeleteLine_Click
End Sub

Sub mnuFileNew_Click ()
    ClearOrder
End Sub

Sub mnuFilePrint_Click ()
    Dim i As Integer

    On Error GoTo PrintCancelled
    dlgPrint.CancelError = True
    dlgPrint.Action = 5
    Printer.FontName = "Courier New"
    Printer.Print "Order for "; RTrim$(CurrentCustomer.Name)
    Printer.Print
    For i = 1 To LineCount
        Printer.Print Lines(i).ArticleNo; Tab(12); Lines(i).Quantity; Tab(20); FormatMoney(LineTotal(i))
    Next i
    Printer.Print
    Printer.Print "Total"; Tab(20); FormatMoney(OrderTotal())
    Printer.EndDoc
PrintCancelled:
    Exit Sub
End Sub

Sub mnuFileExit_Click ()
    Unload Me
End Sub
