"""Walking what a program shows a screen reader, for the tests over AT-SPI."""


def walk(node):
    """The node and every node below it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)
