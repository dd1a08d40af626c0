' Order Entry: constants, types and variables shared by all forms.
Option Explicit

Global Const MB_OK = 0
Global Const MB_YESNO = 4
Global Const MB_ICONQUESTION = 32
Global Const MB_ICONEXCLAMATION = 48
Global Const IDYES = 6

Global Const MAX_LINES = 50
Global Const VAT_RATE = .175
Global Const SHIP_POST = 0
Global Const SHIP_COURIER = 1
Global Const SHIP_COLLECT = 2

Type OrderLine
    ArticleNo As String * 8
    Description As String * 40
    Quantity As Integer
    Price As Currency
End Type

Type Customer
    CustomerNo As Long
    Name As String * 40
    Town As String * 30
End Type

Global Lines(1 To MAX_LINES) As OrderLine
Global LineCount As Integer
Global CurrentCustomer As Customer
Global ShippingMethod As Integer
Global IniFile As String

Declare Function GetPrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Integer, ByVal lpFileName As String) As Integer
Declare Function WritePrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpString As Any, ByVal lplFileName As String) As Integer
Declare Sub MessageBeep Lib "User" (ByVal wType As Integer)
