local result = 0
for i = 0, 999999 do result = (result + i) & 0xFFFFFFFF end
if result >= 2^31 then result = result - 2^32 end
print(math.tointeger(result))
