local launcher = {}

function launcher.main()
    print_info("main " .. Engine.Application.version)
end

function launcher.main_editor()
    print_info("main_editor")
end

return launcher
