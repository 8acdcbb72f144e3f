local hex = require("game.wire").hex

test("primitives have their bytes on the wire", function()
    for _, case in ipairs({
        { "Int8", -2, "FE" }, { "Uint8", 200, "C8" }, { "Int16", -2, "FE FF" }, { "Uint16", 0xABCD, "CD AB" },
        { "Int32", 1001, "E9 03 00 00" }, { "Uint32", 0xFFFFFFFE, "FE FF FF FF" },
        { "Int64", math.mininteger + 1, "01 00 00 00 00 00 00 80" }, { "Uint64", -1, ("FF"):rep(8) },
        { "Float", 1.5, "00 00 C0 3F" }, { "Double", -2.0, "00 00 00 00 00 00 00 C0" },
        { "Size", 254, "FE" }, { "Size", 255, "FF FF 00 00 00" }, { "Size", 1000, "FF E8 03 00 00" },
        { "String", "", "00" }, { "String", "a中", "04 61 E4 B8 AD" },
    }) do
        local kind, value, bytes = table.unpack(case)
        local stream = ByteStream(0)
        stream["Write" .. kind](stream, value)
        assertEqual(stream:GetBuffer(), hex(bytes), kind)
        assertEqual({ stream["Read" .. kind](stream), stream:Length() }, { value, 0 }, kind)
    end
end)

test("storage grows in steps and falls back when cleared", function()
    local stream = ByteStream(512)
    stream:WriteString(("x"):rep(2000))
    assertEqual({ #stream.buffer, stream:Space() }, { 2048, 43 })
    stream:WriteBytes(stream, 5, 2000)
    assertEqual({ #stream.buffer, stream:GetBuffer():sub(6) }, { 6048, ("x"):rep(4000) })
    stream:Clear()
    assertEqual(stream.buffer, ("\0"):rep(5840))
    stream:WriteString(nil)
    stream:WriteBytes("abc", 1, 2)
    assertEqual(tostring(stream), "0 98 99 ")
end)

test("whatever would leave the storage is an error", function()
    local stream = ByteStream(10)
    stream:WriteBytes(hex("FF FF FF FF 7F  FF FE FF FF FF"), 0, 10)
    assertRaises("2147483647 bytes at 5 are outside", stream.ReadString, stream)
    assertRaises("-2 bytes at 10 are outside", stream.ReadString, stream)
    assertRaises("outside", stream.ReadUint8, stream)
    assertRaises("outside", stream.WriteBytes, stream, "abc", 0xFFFFFFFF, 2)
    assertRaises("outside", stream.WriteBytes, stream, stream, 1, 10)
    assertRaises("outside", function() stream.readpos = -1 end)
    assertRaises("outside", function() stream.writepos = 11 end)
    assertRaises("negative", stream.WriteSize, stream, -1)
    assertRaises("negative", ByteStream, -1)
    assertRaises("before a connection", LuaSerialization.ReadInt)
end)

test("scripts read fields from the receive stream", function()
    local stream, read = ByteStream(), LuaSerialization
    stream:WriteBytes(hex("01 02 07 00 00 00"), 0, 6)
    read.s_ReveiverByteStream = stream
    assertEqual({ read.ReadBool(), read.ReadBool(), read.ReadInt() }, { true, false, 7 })
    assertEqual({ read.ReadPosMove(-4), read.ReadUShort(), read.ReadPos() }, { 2, 7, 4 })
    assertRaises("outside", read.ReadPosMove, 0x7FFFFFFF)
end)
