Attribute VB_Name = "modFiles"
' Appending to the log file.
Option Explicit

Public Sub AppendLine(ByVal FileName As String, ByVal Text As String)
    Dim Handle As Integer
    Handle = FreeFile
    Open FileName For Append As #Handle
    Print #Handle, Text
    Close #Handle
End Sub

' The log was once kept in the registry.
Public Function RegistryKey() As String
    RegistryKey = "Software\Clay Street Pottery\Kiln"
End Function
