local t = ""
for k = 0, 99999 do t = string.sub(t .. "abcde", 1, 255) end
print(t ~= "" and 1 or 0)
