local n = 200000
flags = {}
local result = 0
for _ = 1, 10 do
  for j = 2, n do flags[j] = 1 end
  local p = 2
  while p * p <= n do
    if flags[p] == 1 then
      for j = p * p, n, p do flags[j] = 0 end
    end
    p = p + 1
  end
  result = 0
  for j = 2, n do result = result + flags[j] end
end
print(result)
