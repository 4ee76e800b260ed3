/** Resolves once the event loop has run the events waiting before it (a message to itself): a timer would be held 4 ms. */
export function unTourDeLaBoucle(): Promise<void> {
  return new Promise((fait) => {
    const canal = new MessageChannel();
    canal.port1.onmessage = () => {
      canal.port1.close();
      fait();
    };
    canal.port2.postMessage(null);
  });
}
