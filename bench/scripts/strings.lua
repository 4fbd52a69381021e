local result = 0
for i = 0, 199999 do
  local s = tostring(i)
  local t = s .. "-" .. s
  if t == "7-7" then result = result + 1 end
  t = string.gsub(t, "%-", "+")
  if t ~= "" then result = result + 1 end
end
print(result)
