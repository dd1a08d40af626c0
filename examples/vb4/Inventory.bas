Attribute VB_Name = "Inventory"
' Stock list of the shop: the items in memory, their data file and the
' program's settings in INVENTRY.INI.
Option Explicit

Declare Function GetPrivateProfileString Lib "kernel32" Alias "GetPrivateProfileStringA" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Long, ByVal lpFileName As String) As Long
Declare Function WritePrivateProfileString Lib "kernel32" Alias "WritePrivateProfileStringA" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpString As Any, ByVal lpFileName As String) As Long

Public Const APP_SECTION = "Inventory"
Public Const MAX_ITEMS = 500
Private Const FIELD_SEPARATOR = ";"

Public Items As New Collection
Public DataFile As String
Dim mLastError As Integer
Dim mIniFile As String

' The settings file lies beside the program.
Private Function IniFileName() As String
    If mIniFile = "" Then
        mIniFile = App.Path
        If Right$(mIniFile, 1) <> "\" Then mIniFile = mIniFile & "\"
        mIniFile = mIniFile & "INVENTRY.INI"
    End If
    IniFileName = mIniFile
End Function

Public Function ReadSetting(ByVal Key As String, ByVal Default As String) As String
    Dim Buffer As String
    Dim Length As Long

    Buffer = String$(260, 0)
    Length = GetPrivateProfileString(APP_SECTION, Key, Default, Buffer, Len(Buffer), IniFileName())
    ReadSetting = Left$(Buffer, Length)
End Function

Public Sub WriteSetting(ByVal Key As String, ByVal Value As String)
    Dim Result As Long

    Result = WritePrivateProfileString(APP_SECTION, Key, Value, IniFileName())
End Sub

' Reads the data file into Items; returns the number of items read, or -1
' when the file cannot be opened.
Public Function LoadItems(ByVal FileName As String) As Integer
    Dim FileNr As Integer
    Dim Record As String
    Dim It As Item
    Dim Count As Integer

    Set Items = New Collection
    On Error GoTo ReadFailed
    FileNr = FreeFile
    Open FileName For Input As #FileNr
    Do While Not EOF(FileNr)
        Line Input #FileNr, Record
        If Len(Record) > 0 And Left$(Record, 1) <> "#" Then
            Set It = New Item
            It.FromRecord Record, FIELD_SEPARATOR
            Items.Add It, It.Code
            Count = Count + 1
        End If
    Loop
    Close #FileNr
    LoadItems = Count
    Exit Function

ReadFailed:
    Close #FileNr
    LoadItems = -1
End Function

Public Function SaveItems(ByVal FileName As String) As Boolean
    Dim FileNr As Integer
    Dim It As Item

    On Error GoTo WriteFailed
    FileNr = FreeFile
    Open FileName For Output As #FileNr
    Print #FileNr, "# Inventory data: code;description;quantity;unit price"
    For Each It In Items
        Print #FileNr, It.ToRecord(FIELD_SEPARATOR)
    Next It
    Close #FileNr
    SaveItems = True
    Exit Function

WriteFailed:
    MsgBox "Cannot write " & FileName & ": " & Error$, vbExclamation
    Close #FileNr
    SaveItems = False
End Function

Public Function FindItem(ByVal Code As String) As Item
    On Error Resume Next
    Set FindItem = Items(UCase$(Trim$(Code)))
End Function

Public Function TotalValue() As Currency
    Dim It As Item
    Dim Sum As Currency

    For Each It In Items
        Sum = Sum + It.Value
    Next It
    TotalValue = Sum
End Function

' Removes the items that are out of stock. Kept from the first version;
' nothing calls it since the counter clerks asked to keep such items.
Public Sub PurgeEmptyItems()
    Dim i As Integer

    For i = Items.Count To 1 Step -1
        If Items(i).Quantity = 0 Then Items.Remove i
    Next i
End Sub
