Attribute VB_Name = "modMain"
' Start-up, the firing schedule and the timer that samples the probe.
Option Explicit

Public Enum eKilnState
    ksIdle = 0
    ksHeating = 1
    ksSoaking = 2
    ksCooling = 3
    ksFault = 99
End Enum

Private Enum eUnits
    unCelsius
    unFahrenheit
End Enum

#If Win32 Then
Private Declare Function SetTimer Lib "user32" (ByVal hWnd As Long, _
    ByVal nIDEvent As Long, ByVal uElapse As Long, _
    ByVal lpTimerFunc As Long) As Long
Private Declare Function KillTimer Lib "user32" (ByVal hWnd As Long, _
    ByVal nIDEvent As Long) As Long
#Else
Private Declare Function SetTimer Lib "User" (ByVal hWnd As Integer, ByVal nIDEvent As Integer, ByVal uElapse As Integer, ByVal lpTimerFunc As Long) As Integer
#End If

Public Const SAMPLE_MS As Long = 2000
Private Const MAX_DEGREES As Single = 1300
Private Const OLD_LIMIT As Single = 1250

Public gKiln As CKiln
Private mTimerId As Long
Private mUnits As eUnits
Private mLastAlarm As Date

Public Sub Main()
    Set gKiln = New CKiln
    gKiln.Attach New CThermocouple
    mUnits = unCelsius
    mTimerId = SetTimer(0, 0, SAMPLE_MS, AddressOf SampleTimerProc)
    frmMain.Show
End Sub

' Called by Windows every SAMPLE_MS milliseconds.
Public Sub SampleTimerProc(ByVal hWnd As Long, ByVal uMsg As Long, _
                           ByVal idEvent As Long, ByVal dwTime As Long)
    gKiln.Sample
End Sub

Public Sub StopSampling()
    If mTimerId <> 0 Then KillTimer 0, mTimerId
    mTimerId = 0
End Sub

Public Function StateText(ByVal State As eKilnState) As String
    Select Case State
        Case ksIdle: StateText = "Idle"
        Case ksHeating: StateText = "Heating"
        Case eKilnState.ksSoaking: StateText = "Soaking"
        Case ksCooling: StateText = "Cooling"
        Case Else: StateText = "Fault"
    End Select
End Function

Public Function LimitDegrees(ByVal Degrees As Single) As Single
    If Degrees > MAX_DEGREES Then
        LimitDegrees = MAX_DEGREES
    Else
        LimitDegrees = Degrees
    End If
End Function

' Nothing calls this any more: the schedule is kept by CKiln.
Public Function OldRampRate(ByVal FromDegrees As Single, _
                            ByVal ToDegrees As Single, _
                            ByVal Minutes As Long) As Single
    Dim Span As Single
    Span = ToDegrees - FromDegrees
    If Minutes > 0 Then OldRampRate = Span / Minutes
End Function
