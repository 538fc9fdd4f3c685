*! C:\5+2*Z
C:q
c:V
k:**90
C:xl+4
P:*
j:p1
*x C:xl+4
b:l+1,l+2
d:l+1
T:What’s next, $n?~~
*p1 a:9
C:\1
m:,
Cy:|1
C:\5+2*Z
m:
jy:p2
C:\6
m:
jy:p3
b:x,x+3
d:x,5
g:Sorry, that isn’t a step I can accept:  “$9”
b:
t:
k:?9
k:Iq
k:-$s*q
j:x
*p2 b:l+1,21
d:l,9
d:l+1
T:~~~~~~~~
c:Jj:$o
x:J
t:$\
j:!!
*p3 d:x,5
c:Jj:$o
x:J
b:x,x+3
d:x,5
g:You already have that line:  “$\”
j:x
*!! k:+2
P:
p:
C:xl+4
P:*
j:p1
*r C:ll+1
d:l+1,9
t:This proof shows that the argument is valid.
k:+20
x:Y
*rq k:l
c:VVALID
q:
j:nx
*i k:l
c:VINVALID
q:
j:nx
*lp k:l
c:VLOOP
q:
j:nx
