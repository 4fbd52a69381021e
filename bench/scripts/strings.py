result = 0
for i in range(200000):
    s = str(i)
    t = s + "-" + s
    if t == "7-7":
        result += 1
    t = t.replace("-", "+")
    if t != "":
        result += 1
print(result)
