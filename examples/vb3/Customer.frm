VERSION 2.00
Begin Form frmCustomer 
   BackColor       =   &H00C0C0C0&
   BorderStyle     =   3  'Fixed Double
   Caption         =   "Customer"
   ClientHeight    =   2052
   ClientLeft      =   2184
   ClientTop       =   2508
   ClientWidth     =   4572
   Height          =   2472
   Left            =   2136
   LinkTopic       =   "Form2"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   2052
   ScaleWidth      =   4572
   Top             =   2136
   Width           =   4668
   Begin TextBox txtCust 
      Height          =   300
      Index           =   2
      Left            =   1440
      TabIndex        =   5
      Top             =   1080
      Width           =   2895
   End
   Begin TextBox txtCust 
      Height          =   300
      Index           =   1
      Left            =   1440
      TabIndex        =   3
      Top             =   600
      Width           =   2895
   End
   Begin TextBox txtCust 
      Height          =   300
      Index           =   0
      Left            =   1440
      TabIndex        =   1
      Top             =   120
      Width           =   1095
   End
   Begin CommandButton cmdCancel 
      Cancel          =   -1  'True
      Caption         =   "Cancel"
      Height          =   375
      Left            =   3120
      TabIndex        =   7
      Top             =   1560
      Width           =   1215
   End
   Begin CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   1800
      TabIndex        =   6
      Top             =   1560
      Width           =   1215
   End
   Begin Label lblCust 
      BackColor       =   &H00C0C0C0&
      Caption         =   "&Town:"
      Height          =   255
      Index           =   2
      Left            =   120
      TabIndex        =   4
      Top             =   1110
      Width           =   1215
   End
   Begin Label lblCust 
      BackColor       =   &H00C0C0C0&
      Caption         =   "&Name:"
      Height          =   255
      Index           =   1
      Left            =   120
      TabIndex        =   2
      Top             =   630
      Width           =   1215
   End
   Begin Label lblCust 
      BackColor       =   &H00C0C0C0&
      Caption         =   "Customer &no.:"
      Height          =   255
      Index           =   0
      Left            =   120
      TabIndex        =   0
      Top             =   150
      Width           =   1215
   End
End
Option Explicit

Sub Form_Load ()
    If CurrentCustomer.CustomerNo <> 0 Then
        txtCust(0).Text = CStr(CurrentCustomer.CustomerNo)
        txtCust(1).Text = RTrim$(CurrentCustomer.Name)
        txtCust(2).Text = RTrim$(CurrentCustomer.Town)
    End If
End Sub

Sub cmdOK_Click ()
    If Val(txtCust(0).Text) <= 0 Then
        MsgBox "The customer number must be a positive number.", MB_ICONEXCLAMATION
        txtCust(0).SetFocus
        Exit Sub
    End If
    CurrentCustomer.CustomerNo = Val(txtCust(0).Text)
    CurrentCustomer.Name = txtCust(1).Text
    CurrentCustomer.Town = txtCust(2).Text
    Unload Me
End Sub

Sub cmdCancel_Click ()
    Unload Me
End Sub

Sub txtCust_GotFocus (Index As Integer)
    txtCust(Index).SelStart = 0
    txtCust(Index).SelLength = Len(txtCust(Index).Text)
End Sub
