' Order Entry: order lines, totals and the order file.
Option Explicit

Const ORDER_HEADER = "ORDER"
Const LINE_HEADER = "LINE"
Const OLD_FILE_VERSION = 1

Dim NextOrderNo As Long
Dim LastPrintedOrder As Long

Function AddLine (ArticleNo As String, Description As String, ByVal Quantity As Integer, ByVal Price As Currency) As Integer
    If LineCount >= MAX_LINES Then
        MsgBox "An order holds at most " & MAX_LINES & " lines.", MB_ICONEXCLAMATION
        AddLine = False
        Exit Function
    End If
    LineCount = LineCount + 1
    Lines(LineCount).ArticleNo = UCase$(ArticleNo)
    Lines(LineCount).Description = Description
    Lines(LineCount).Quantity = Quantity
    Lines(LineCount).Price = Price
    AddLine = True
End Function

Sub DeleteLine (ByVal LineNo As Integer)
    Dim i As Integer

    If LineNo < 1 Or LineNo > LineCount Then Exit Sub
    For i = LineNo To LineCount - 1
        Lines(i) = Lines(i + 1)
    Next i
    LineCount = LineCount - 1
End Sub

Function LineTotal (ByVal LineNo As Integer) As Currency
    LineTotal = Lines(LineNo).Quantity * Lines(LineNo).Price
End Function

Function OrderNet () As Currency
    Dim i As Integer
    Dim Sum As Currency

    For i = 1 To LineCount
        Sum = Sum + LineTotal(i)
    Next i
    OrderNet = Sum
End Function

Function ShippingCost () As Currency
    Select Case ShippingMethod
    Case SHIP_POST
        ShippingCost = 4.5
    Case SHIP_COURIER
        If OrderNet() > 200 Then ShippingCost = 0 Else ShippingCost = 12
    Case Else
        ShippingCost = 0
    End Select
End Function

Function OrderTotal () As Currency
    Dim Net As Currency

    Net = OrderNet() + ShippingCost()
    OrderTotal = Net + Net * VAT_RATE
End Function

Function FormatMoney (ByVal Amount As Currency) As String
    FormatMoney = Format$(Amount, "#,##0.00")
End Function

Function NewOrderNo () As Long
    Dim Buffer As String
    Dim Length As Integer

    If NextOrderNo = 0 Then
        Buffer = String$(20, 0)
        Length = GetPrivateProfileString("Orders", "NextOrderNo", "1000", Buffer, Len(Buffer), IniFile)
        NextOrderNo = Val(Left$(Buffer, Length))
    End If
    NewOrderNo = NextOrderNo
    NextOrderNo = NextOrderNo + 1
    Length = WritePrivateProfileString("Orders", "NextOrderNo", CStr(NextOrderNo), IniFile)
End Function

Function SaveOrder (FileName As String) As Integer
    Dim FileNr As Integer
    Dim i As Integer

    On Error GoTo SaveFailed
    FileNr = FreeFile
    Open FileName For Append As #FileNr
    Write #FileNr, ORDER_HEADER, NewOrderNo(), CurrentCustomer.CustomerNo, ShippingMethod, Now
    For i = 1 To LineCount
        Write #FileNr, LINE_HEADER, RTrim$(Lines(i).ArticleNo), Lines(i).Quantity, Lines(i).Price
    Next i
    Close #FileNr
    SaveOrder = True
    Exit Function

SaveFailed:
    MsgBox "The order could not be saved: " & Error$, MB_ICONEXCLAMATION
    SaveOrder = False
    Exit Function
End Function

' Reads an order file of the first version, which had no shipping field.
' No form offers it any more.
Function ReadOldOrderFile (FileName As String) As Integer
    Dim FileNr As Integer
    Dim Tag As String, OrderNo As Long, CustomerNo As Long
    Dim Version As Integer

    FileNr = FreeFile
    Open FileName For Input As #FileNr
    Input #FileNr, Tag, OrderNo, CustomerNo
    Version = OLD_FILE_VERSION
    Close #FileNr
    ReadOldOrderFile = (Tag = ORDER_HEADER)
End Function
