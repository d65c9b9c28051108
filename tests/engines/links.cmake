set(runner ${with_server})
