"""An SMTP server that keeps what it receives in received.eml, and every login in logins.txt.

With "tls" it offers STARTTLS under a new cert.pem, and wants the password "clave secreta". With "silent" it
takes each letter, says so in a file "punto", and never answers its end.
"""
import asyncio
import logging
import os
import ssl
import subprocess
import sys

from aiosmtpd.handlers import Message
from aiosmtpd.smtp import SMTP, AuthResult


class Keeper(Message):
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nadie@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    def handle_message(self, message):
        with open("received.eml", "wb") as file:
            file.write(message.as_bytes())


class Silent(Keeper):
    async def handle_DATA(self, server, session, envelope):
        open("punto", "w").close()
        await asyncio.sleep(3600)


def authenticate(server, session, envelope, mechanism, login):
    with open("logins.txt", "ab") as file:
        file.write(login.login + b"\n")
    return AuthResult(success=login.password == b"clave secreta", handled=False)


def tls_options():
    subprocess.run("openssl req -x509 -newkey ed25519 -nodes -keyout key.pem -out cert.pem -subj /CN=prueba"
                   " -addext subjectAltName=IP:127.0.0.1".split(), check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain("cert.pem", "key.pem")
    return {"tls_context": context, "auth_required": True}


async def serve(options):
    handler = Silent if "silent" in sys.argv else Keeper
    server = await asyncio.get_running_loop().create_server(
        lambda: SMTP(handler(), hostname="prueba", authenticator=authenticate, **options), "127.0.0.1")
    os.write(1, b"%d" % server.sockets[0].getsockname()[1])
    os.close(1)
    await asyncio.to_thread(sys.stdin.read)


logging.disable()
asyncio.run(serve(tls_options() if "tls" in sys.argv else {"auth_require_tls": False}))
