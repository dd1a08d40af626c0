VERSION 5.00
Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"
Begin VB.Form frmMain 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Kiln Monitor"
   ClientHeight    =   3600
   ClientLeft      =   45
   ClientTop       =   330
   ClientWidth     =   5400
   BeginProperty Font 
      Name            =   "Tahoma"
      Size            =   8.25
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   Icon            =   "frmMain.frx":0000
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   3600
   ScaleWidth      =   5400
   StartUpPosition =   3  'Windows Default
   Begin MSComctlLib.ImageList imlStates 
      Left            =   4680
      Top             =   2880
      _ExtentX        =   1005
      _ExtentY        =   1005
      BackColor       =   -2147483643
      ImageWidth      =   32
      ImageHeight     =   32
      MaskColor       =   12632256
      _Version        =   393216
      BeginProperty Images {2C247F25-8591-11D1-B16A-00C0F0283628} 
         NumListImages   =   1
         BeginProperty ListImage1 {2C247F27-8591-11D1-B16A-00C0F0283628} 
            Picture         =   "frmMain.frx":030A
            Key             =   "fault"
         EndProperty
      EndProperty
   End
   Begin VB.Timer tmrBlink 
      Enabled         =   0   'False
      Interval        =   500
      Left            =   4200
      Top             =   2880
   End
   Begin KilnMonitor.Gauge gauTemp 
      Height          =   1800
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1800
      _ExtentX        =   3175
      _ExtentY        =   3175
   End
   Begin VB.Frame fraSchedule 
      Caption         =   "Schedule"
      Height          =   1455
      Left            =   2160
      TabIndex        =   1
      Top             =   120
      Width           =   3015
      Begin VB.OptionButton optSchedule 
         Caption         =   "Stoneware (1280)"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   4
         Top             =   1080
         Width           =   2655
      End
      Begin VB.OptionButton optSchedule 
         Caption         =   "Earthenware (1100)"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   3
         Top             =   720
         Width           =   2655
      End
      Begin VB.OptionButton optSchedule 
         Caption         =   "Bisque (1000)"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   2
         Top             =   360
         Value           =   -1  'True
         Width           =   2655
      End
   End
   Begin VB.CommandButton cmdStart 
      Caption         =   "&Start firing"
      Default         =   -1  'True
      Height          =   375
      Left            =   2160
      TabIndex        =   5
      Top             =   1800
      Width           =   1455
   End
   Begin VB.Label lblState 
      Caption         =   "Idle"
      Height          =   255
      Left            =   120
      TabIndex        =   6
      Top             =   2040
      Width           =   1800
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
' The main window: the dial, the schedule and the kiln's state.
Option Explicit

Private WithEvents m_Kiln As CKiln
Attribute m_Kiln.VB_VarHelpID = -1
Private mTargets(0 To 2) As Single
Private mBlinkOn As Boolean
Private mFiringsToday As Integer

Private Sub Form_Load()
    mTargets(0) = 1000
    mTargets(1) = 1100
    mTargets(2) = 1280
    Set m_Kiln = gKiln
    lblState.Caption = StateText(m_Kiln.State)
End Sub

Private Sub Form_Unload(Cancel As Integer)
    StopSampling
    Set m_Kiln = Nothing
End Sub

Private Sub cmdStart_Click()
    Dim i As Integer
    For i = 0 To 2
        If optSchedule(i).Value Then m_Kiln.StartFiring mTargets(i)
    Next i
End Sub

Private Sub optSchedule_Click(Index As Integer)
    cmdStart.Caption = "&Start firing to " & mTargets(Index)
End Sub

Private Sub m_Kiln_TemperatureChanged(ByVal Degrees As Single)
    gauTemp.Value = Degrees
End Sub

Private Sub m_Kiln_StateChanged(ByVal NewState As eKilnState)
    lblState.Caption = StateText(NewState)
    tmrBlink.Enabled = (NewState = ksFault)
End Sub

Private Sub tmrBlink_Timer()
    mBlinkOn = Not mBlinkOn
    lblState.Visible = mBlinkOn
End Sub

Private Sub gauTemp_Click()
    MsgBox "Probe: " & m_Kiln.ProbeName, vbInformation
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub

' The old status line, before the dial.
Private Sub ShowDegreesInCaption(ByVal Degrees As Single)
    Me.Caption = "Kiln Monitor - " & Format$(Degrees, "0") & " C"
End Sub
