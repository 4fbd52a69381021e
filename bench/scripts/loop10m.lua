local result = 0
for i = 0, 9999999 do result = result + i % 7 end
print(result)
