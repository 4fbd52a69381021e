t = ""
for k in range(100000):
    t = (t + "abcde")[:255]
print(1 if t else 0)
