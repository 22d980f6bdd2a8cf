-- Food that fades in or out while it is stirred.
return { blend = "alpha" }
