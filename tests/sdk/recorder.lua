--- Gives a list, and a callback that adds the arguments of each call to it.
return function()
    local calls = {}
    return calls, function(...) calls[#calls + 1] = { ... } end
end
