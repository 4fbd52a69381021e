result = 0
for i in range(1000000):
    result = (result + i) & 0xFFFFFFFF
print(result - (1 << 32) if result >= (1 << 31) else result)
