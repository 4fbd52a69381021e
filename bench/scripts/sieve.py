flags = []

def main():
    global flags
    n = 200000
    flags = [0] * (n + 1)
    result = 0
    for _ in range(10):
        for j in range(2, n + 1):
            flags[j] = 1
        p = 2
        while p * p <= n:
            if flags[p]:
                for j in range(p * p, n + 1, p):
                    flags[j] = 0
            p += 1
        result = 0
        for j in range(2, n + 1):
            result += flags[j]
    return result

print(main())
