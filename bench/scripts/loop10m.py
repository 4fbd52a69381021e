result = 0
for i in range(10000000):
    result += i % 7
print(result)
