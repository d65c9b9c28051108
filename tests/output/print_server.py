"""The least of a print server: "Laser", the default, keeps its job in job.pdf, and "Atascada" refuses jobs."""
import http.server
import os
import struct
import sys
import threading

CREATE_JOB, SEND_DOCUMENT, GET_DEFAULT, GET_PRINTERS = 0x0005, 0x0006, 0x4001, 0x4002
OK, NOT_ACCEPTING = 0x0000, 0x0506


def attribute(tag, name, value):
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value


def printer(name):
    return (b"\x04" + attribute(0x42, b"printer-name", name)
            + attribute(0x45, b"printer-uri-supported", b"ipp://localhost/printers/" + name))


def answer(operation, request):
    if operation == GET_PRINTERS:
        return OK, printer(b"Atascada") + printer(b"Laser")
    if operation == GET_DEFAULT:
        return OK, printer(b"Laser")
    if b"Atascada" in request:
        return NOT_ACCEPTING, b""
    if operation == CREATE_JOB:
        with open("copies.txt", "w") as file:
            file.write(str(struct.unpack_from(">i", request, request.index(b"copies\0\4") + 8)[0]))
    if operation == SEND_DOCUMENT:
        with open("job.pdf", "wb") as file:
            file.write(request[request.index(b"%PDF"):])
    return OK, b"\x02" + attribute(0x21, b"job-id", struct.pack(">i", 1))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def read_request(self):
        if "Content-Length" in self.headers:
            return self.rfile.read(int(self.headers["Content-Length"]))
        request = b""
        while chunk := self.rfile.read(int(self.rfile.readline(), 16) + 2)[:-2]:
            request += chunk
        return request

    def do_POST(self):
        request = self.read_request()
        status, groups = answer(int.from_bytes(request[2:4], "big"), request)
        reply = request[:2] + struct.pack(">H", status) + request[4:8] + groups + b"\x03"
        self.send_response_only(200)
        self.send_header("Content-Length", len(reply))
        self.end_headers()
        self.wfile.write(reply)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
os.write(1, b"%d" % server.server_port)
os.close(1)
sys.stdin.read()
