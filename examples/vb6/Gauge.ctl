VERSION 5.00
Begin VB.UserControl Gauge 
   BackColor       =   &H00FFFFFF&
   ClientHeight    =   1800
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   1800
   BeginProperty Font 
      Name            =   "Tahoma"
      Size            =   8.25
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   Picture         =   "Gauge.ctx":0000
   ScaleHeight     =   1800
   ScaleWidth      =   1800
   ToolboxBitmap   =   "Gauge.ctx":0000
   Begin VB.Label lblValue 
      Alignment       =   2  'Center
      BackStyle       =   0  'Transparent
      Caption         =   "0"
      Height          =   255
      Left            =   0
      TabIndex        =   0
      Top             =   1440
      Width           =   1800
   End
End
Attribute VB_Name = "Gauge"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
' A round dial that shows one value between Min and Max.
Option Explicit

Public Event Click()

Private mValue As Single
Private mMax As Single
Private mNeedleColour As Long

Public Property Get Value() As Single
Attribute Value.VB_UserMemId = 0
    Value = mValue
End Property

Public Property Let Value(ByVal NewValue As Single)
    mValue = NewValue
    lblValue.Caption = Format$(mValue, "0")
    UserControl.Refresh
    PropertyChanged "Value"
End Property

Public Property Get Max() As Single
    Max = mMax
End Property

Public Property Let Max(ByVal NewMax As Single)
    mMax = NewMax
    PropertyChanged "Max"
End Property

Private Sub UserControl_InitProperties()
    mMax = 1300
End Sub

Private Sub UserControl_ReadProperties(PropBag As PropertyBag)
    mMax = PropBag.ReadProperty("Max", 1300)
    mValue = PropBag.ReadProperty("Value", 0)
End Sub

Private Sub UserControl_WriteProperties(PropBag As PropertyBag)
    PropBag.WriteProperty "Max", mMax, 1300
    PropBag.WriteProperty "Value", mValue, 0
End Sub

Private Sub UserControl_Paint()
    Dim Angle As Double
    If mMax <= 0 Then Exit Sub
    Angle = 3.14159 * (mValue / mMax)
    UserControl.Cls
    UserControl.Line (900, 900)-(900 - 800 * Cos(Angle), 900 - 800 * Sin(Angle))
End Sub

Private Sub UserControl_Click()
    RaiseEvent Click
End Sub

' Left over from the first dial, which had a coloured needle.
Private Sub PaintNeedleShadow()
    UserControl.ForeColor = mNeedleColour
End Sub
